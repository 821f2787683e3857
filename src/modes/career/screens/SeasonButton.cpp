/*
 * Shows one season's badge, lock, completion and flag progress, and opens its SeasonScreen on a
 * click.
 */
#include "modes/career/screens/SeasonButton.hpp"

#include "lobby/frame/IScreenManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/career/screens/FlagsText.hpp"
#include "modes/career/screens/SeasonScreen.hpp"

namespace velorun {

const ComponentType<SeasonButton> SeasonButtonType;

void SeasonButton::Prepare() {
    // Takes the season at the time of the click, so a later Init needs no new subscription.
    _button->Clicked.Subscribe(*this, [this] { _screenManager->OpenScreen<SeasonScreen>({.Config = _season}); });
}

void SeasonButton::Init(const SeasonConfig* season) {
    _season = season;
    const bool unlocked = season && _careerManager->IsSeasonUnlocked(*season);
    _button->SetInteractable(unlocked);
    Ui().BlocksPointer = season != nullptr;
    // Transparent rather than inactive, so an empty place still takes up room in its row.
    GetNode().Alpha = season ? 1 : 0;
    if (!season) return;

    _image->Init(*season);
    _lockedContainer->SetActive(!unlocked);
    _completedContainer->SetActive(_careerManager->IsSeasonCompleted(*season));
    const int completed = _careerManager->GetSeasonCompletedFlagsCount(*season);
    const int total = _careerManager->GetSeasonFlagsCount(*season);
    _flagsText->SetText(FlagsText(completed, total));
    // With no flags the divisor becomes 1 and the bar stays empty; 3 of 12 fill it to 0.25.
    _progress->SetFill(float(completed) / float(std::max(total, 1)));
}

}  // namespace velorun
