#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Panel.hpp"
#include "lobby/widgets/TextWithMark.hpp"
#include "store/packs/PackItem.hpp"

namespace velorun {

class IEndlessRacesManager;
class ILocalizationManager;
class IPackManager;
class IPopupManager;

/// The current distance goal, and the pack that it pays.
class EndlessGoalItem final : public Component {
public:
    void Init() const;
    /// Opens the pack of a goal that has been reached, and moves on to the next goal.
    void Claim() const;

private:
    void Prepare() override;

    Child<Panel> _background{*this, "."};
    Child<PackItem> _packItem{*this, "pack"};
    Child<TextWithMark> _packName{*this, "pack-name"};
    Child<Label> _goalText{*this, "goal-text"};
    Child<Panel> _progressBar{*this, "progress/fill"};
    Child<Button> _claimButton{*this, "claim"};
    Inject<IEndlessRacesManager> _endless;
    Inject<ILocalizationManager> _localization;
    Inject<IPackManager> _packs;
    Inject<IPopupManager> _popups;
};

}  // namespace velorun
