/*
 * Pops a bubble open and shut with a scale tween. Show puts two waits in a row into _watch, first
 * for a screen without touches, then for an outside tap; Hide ends them and deactivates the node
 * once it has shrunk.
 */
#include "lobby/widgets/InfoPanel.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"

namespace velorun {

const ComponentType<InfoPanel> InfoPanelType;

void InfoPanel::OpenWith(Button& button) {
    // Otherwise a tap on the button would close the bubble as an outside tap, and its click would
    // open it again.
    AddBlindSpots({&button.GetNode()});
    button.Clicked.Subscribe(*this, [this] { Toggle(); });
}

void InfoPanel::Show() {
    if (std::exchange(_visible, true)) return;
    GetNode().Scale = {};
    SetActive(true);
    ScaleTo(1);
    // The touch that opened the bubble must be gone first, or its release could count as the
    // closing tap.
    OnceWhenSeen(
        _watch, [this] { return _input->Touches().empty(); },
        [this] {
            OnceWhenSeen(
                _watch, [this] { return WasTappedOutside(); }, [this] { Hide(); });
        });
}

void InfoPanel::Hide() {
    if (!std::exchange(_visible, false)) return;
    _watch.EndJobs();
    ScaleTo(0).OnComplete(*this, [this] { SetActive(false); });
}

Tween InfoPanel::ScaleTo(float scale) const {
    constexpr float PopSeconds = 0.2F;
    KillTweens(GetNode());
    return TweenScale(GetNode(), scale, PopSeconds).SetUnscaled(_unscaledTime);
}

bool InfoPanel::WasTappedOutside() const {
    return std::ranges::any_of(_input->Touches(), [this](const Touch& touch) {
        const auto holdsIt = [&](const Handle<Node>& spot) {
            return spot && spot->Ui().WorldRect().Contains(touch.Position);
        };
        return touch.IsOver() && std::ranges::none_of(_blindSpots, holdsIt);
    });
}

}  // namespace velorun
