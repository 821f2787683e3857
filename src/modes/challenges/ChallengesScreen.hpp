/*
 * Declares the screen that lists the challenges, redrawn in full by Refresh.
 */
#pragma once

#include "engine/ui/Label.hpp"
#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

class ChallengeItem;
class IChallengesManager;
class ILocalizationManager;

/// Every challenge, three to a row.
class ChallengesScreen final : public BaseScreen {
private:
    void Prepare() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Child<Node> _container{*this, "challenges"};
    Child<Label> _infoText{*this, "info"};
    Inject<IChallengesManager> _challenges;
    Inject<ILocalizationManager> _localization;
    // Cards made so far, in config order. Refresh adds to them and reuses them, so the list never
    // shrinks.
    std::vector<ChallengeItem*> _items;
};

}  // namespace velorun
