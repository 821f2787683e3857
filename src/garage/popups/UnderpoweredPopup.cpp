/*
 * Warns about the selected car's rank before a career race and leaves the decision to the caller.
 * Init takes the two outcomes as actions and binds them to the buttons, so the popup itself
 * neither starts a race nor opens an upgrade.
 */
#include "garage/popups/UnderpoweredPopup.hpp"

#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "engine/util/ValueExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

const ComponentType<UnderpoweredPopup> UnderpoweredPopupType;

void UnderpoweredPopup::Init(Action onPlayAnyway, Action onUpgrade) {
    const CarId car = _game->SelectedCarId;
    // One colour marks both the title and the rank; the title receives it as hex text.
    const Color color = _career->GetCurrentRaceConditionColor();
    _titleText->SetText(_texts->GetFormattedText("underpowered_popup_title", ToHexString(color)));
    _carImage->SetSource(_garage->GetConfig(car).FullIcon());
    _rankText->SetText(FormatWithCommas(_garage->GetRank(car)));
    _rankText->SetColor(color);
    _recommendedRank->Init(_career->GetCurrentRaceRecommendedRank());

    // The wish is saved as soon as the toggle goes on, without waiting for either button.
    _neverShowToggle->Changed.Subscribe(*this, [this](bool on) {
        if (on) _preferences->Save(Key, true);
    });
    _playAnywayButton->Clicked.Subscribe(*this, HideThen(std::move(onPlayAnyway)));
    _upgradeButton->Clicked.Subscribe(*this, HideThen(std::move(onUpgrade)));
}

}  // namespace velorun
