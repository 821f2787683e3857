/*
 * Shows what a car's new star has brought: garage points, a higher maximum rank and more upgrade
 * stages. It is filled after the star was granted, so the stars and rank it reads are already the
 * new ones. The points are passed in, because the garage's star-up figure by then describes the
 * following star.
 */
#include "garage/popups/CarUnlockedPopup.hpp"

#include "core/audio/IAudioManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "lobby/widgets/Wording.hpp"

namespace velorun {

const ComponentType<CarUnlockedPopup> CarUnlockedPopupType;

void CarUnlockedPopup::Init(CarId id, bool unlocked, int points) {
    const CarConfig& car = _garageManager->GetConfig(id);
    const int stars = _garageManager->GetStars(id);
    _unlockTitle->SetActive(unlocked);
    _starUpTitle->SetActive(!unlocked);
    _starsContainer->Init(stars, int(car.Stars.size()));
    _carName->SetText(OneWordALine(car.Name));
    _carImage->SetSource(car.FullIcon());
    _garageLevelText->SetText(std::to_string(_garageManager->GetGarageLevel()));

    const auto green = [this](const std::string& text) { return Colored(text, _colorsConfig->GreenColor); };
    // The count serves as the highest open stage, which holds while the needed stars never fall
    // from level to level. Needs of 1, 1, 2, 3 with 2 stars give stage 3. The car must have at
    // least one upgrade store.
    const auto stages = std::ranges::count_if(car.UpgradeStores().front().Levels,
                                              [&](const auto& level) { return level.StarsNeeded <= stars; });
    _garagePointsText->SetText(green("+" + FormatWithCommas(points)) + " GARAGE POINTS");
    _rankRewardText->SetText(green("MAX RANK") + " INCREASED TO " +
                             green(FormatWithCommas(_garageManager->GetCurrentStarMaxRank(id))));
    _upgradeStagesRewardText->SetText("UNLOCKED UPGRADES UP TO STAGE " + green(std::to_string(stages)));
}

void CarUnlockedPopup::Prepare() {
    BasePopup::Prepare();
    _nextButton->Clicked.Subscribe(*this, [this] { Hide(); });
    _audio->Play(AudioId::Marvelous);
}

}  // namespace velorun
