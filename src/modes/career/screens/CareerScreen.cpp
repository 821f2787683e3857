/*
 * Builds one Chapter per config, scrolls to the furthest open one and shows the career's totals.
 */
#include "modes/career/screens/CareerScreen.hpp"

#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/career/screens/Chapter.hpp"
#include "modes/career/screens/FlagsText.hpp"

namespace velorun {

const ComponentType<CareerScreen> CareerScreenType;

void CareerScreen::Prepare() {
    Node* current = nullptr;
    for (const ChapterConfig* config : _careerManager->Chapters()) {
        auto& chapter = Instantiate<Chapter>(_scrollView->Content());
        chapter.Init(*config);
        // Each open chapter replaces the one before, so the last open one in list order wins: with
        // 1 and 2 open out of 4, it is 2. If none is open, the scroll offset is left alone.
        if (_careerManager->IsChapterUnlocked(*config)) current = &chapter.GetNode();
    }
    if (current) _scrollView->SetOffset(_scrollView->OffsetOf(*current));
    UpdateInfos();
    // Only the totals need refreshing here, as each Chapter subscribes to the same event for
    // itself.
    _gameManager->OnGameUnloaded.Subscribe(*this, [this] { UpdateInfos(); });
}

void CareerScreen::UpdateInfos() const {
    const ICareerManager& career = *_careerManager;
    _flagsText->SetText(FlagsText(career.GetTotalCompletedFlagsCount(), career.GetTotalFlagsCount()));
    _cardsText->SetText(_localizationManager->GetFormattedText(
        "career_collected", career.GetTotalCollectedBlueprintsCount(), career.GetTotalBlueprintsCount()));
}

}  // namespace velorun
