#pragma once

#include <string>
#include <vector>

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"
#include "lobby/widgets/InfoPanel.hpp"
#include "race/hints/GameTutorialRepository.hpp"

namespace velorun {

class IGameController;
class Input;

/// One hint's overlay, which any touch or driving key dismisses. In a template: `hint`, and `around`, the id of the
/// piece of the HUD that it centres on.
class GameTutorialItem final : public Component {
public:
    GameTutorialId Id{};
    ReactiveCommand<> OnHide;

    void Show() const { SetActive(true); }
    /// Does nothing unless it shows.
    void Hide() const;

private:
    void Read(const Attributes& attributes) override;
    void OnEnable() override;
    void Update() override;
    /// It follows the HUD's layout and answers input, which bring frames of their own.
    bool NeedsFrames() const override { return false; }
    bool WasDismissed() const;

    OptionalChild<InfoPanel> _infoPanel{*this, "bubble"};
    Inject<Input> _input;
    std::string _around;
    std::int64_t _shownInFrame = 0;
};

/// Holds the hints' overlays, and dims the race while any of them shows.
class TutorialsView final : public Component {
public:
    GameTutorialItem& ShowTutorial(GameTutorialId id);

private:
    void Setup() override;
    void RefreshDimmer() const;

    Child<Node> _dimmer{*this, "hint-dimmer"};
    Inject<IGameController> _game;
    std::vector<GameTutorialItem*> _items;
};

}  // namespace velorun
