/*
 * Shows how many challenges can be claimed and keeps one card for each config, refreshed on
 * enabling and on each update signal.
 */
#include "modes/challenges/ChallengesScreen.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "modes/challenges/ChallengeItem.hpp"
#include "modes/challenges/IChallengesManager.hpp"

namespace velorun {

const ComponentType<ChallengesScreen> ChallengesScreenType;

void ChallengesScreen::Prepare() {
    _challenges->Updated().Subscribe(*this, [this] { Refresh(); });
}

void ChallengesScreen::Refresh() {
    _infoText->SetText(
        _localization->GetFormattedText("challenges_screen_info", _challenges->GetCountOfChallengesReadyToClaim()));
    const auto& configs = _challenges->GetChallenges();
    while (_items.size() < configs.size()) _items.push_back(&Instantiate<ChallengeItem>(*_container));
    // Cards are matched to configs by position and initialised again each time, so a refresh
    // creates only those still lacking.
    for (size_t i = 0; i < configs.size(); ++i) _items[i]->Init(*configs[i]);
}

}  // namespace velorun
