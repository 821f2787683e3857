/*
 * Shows one endless environment with its best distance, and either lets it be played or says what
 * unlocks it. Init binds the item to its data and play action, and Refresh reads the rest from the
 * managers, again each time a game is unloaded, since a race may have changed it.
 */
#include "modes/endless/EndlessLevelItem.hpp"

#include "core/config/ChapterConfig.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/social/ISocialManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "engine/util/ValueExtensions.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "lobby/widgets/Wording.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"
#include "modes/leaderboard/LeaderboardScreen.hpp"

namespace velorun {

const ComponentType<EndlessLevelItem> EndlessLevelItemType;

void EndlessLevelItem::Init(const EndlessLevelData& data, Action onPlay) {
    // Only the address is kept, so the data must outlive this item.
    _data = &data;
    _onPlay = std::move(onPlay);
    _image->SetSource(data.Environment->Thumbnail);
    _nameText->SetText(OneWordALine(data.Environment->Name));
    Refresh();
}

void EndlessLevelItem::Prepare() {
    // Looks the action up at the click, so it calls whatever the latest Init passed in.
    _playButton->Clicked.Subscribe(*this, [this] { _onPlay(); });
    _leaderboardButton->Clicked.Subscribe(*this, [this] { ShowLeaderboard(); });
    _gameManager->OnGameUnloaded.Subscribe(*this, [this] { Refresh(); });
}

void EndlessLevelItem::Refresh() const {
    // Reads _data unchecked, so Init must have run. An environment that names no chapter is never
    // locked by one.
    const bool chapterLocked = _data->ChapterNeeded && !_career->IsChapterUnlocked(*_data->ChapterNeeded);
    const bool locked = chapterLocked || !_endless->IsUnlocked();
    _lockedContainer->SetActive(locked);
    _playButton->SetInteractable(!locked);
    // With both locks on, the chapter is the one named. The missing flags are shown only once no
    // chapter stands in the way.
    if (chapterLocked) {
        _lockedText->SetText(_localization->GetFormattedUpperText(
            "endless_chapter_needed", ToHexString(_colors->BrandColor), _data->ChapterNeeded->Name));
    } else if (locked) {
        _lockedText->SetText(_localization->GetFormattedUpperText(
            "endless_flags_needed", ToHexString(_colors->BrandColor), _endless->GetMissingFlags()));
    }
    const int best = _endless->GetBestMeters(*_data->Environment);
    _bestText->SetText(_localization->GetFormattedUpperText("endless_best", FormatWithCommas(best)));
    UpdateLeaderboardButton();
}

void EndlessLevelItem::UpdateLeaderboardButton() const {
    // Offered only to a signed-in player, and only where the environment has a leaderboard id to
    // open.
    _leaderboardButton->SetActive(_socialManager->IsAuthenticated().Value() && _data &&
                                  !_data->Environment->CurrentEndlessLeaderboardId().empty());
}

void EndlessLevelItem::ShowLeaderboard() const {
    // The id is asked for again at the click, so the screen opens on the one that is current then.
    _lobbyController->OpenScreen<LeaderboardScreen>(LeaderboardScreen::Settings{
        .Id = _data->Environment->CurrentEndlessLeaderboardId(), .GameplayType = GameplayType::Endless});
}

}  // namespace velorun
