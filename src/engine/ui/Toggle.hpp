#pragma once

#include "engine/ui/Control.hpp"

namespace velorun {

/// A switch. Its child "on" shows while it is on and its child "off" while it is not; both are optional.
class Toggle final : public Control {
public:
    bool IsOn() const { return _on; }
    /// Fires `Changed` when the state changes.
    void SetOn(bool on);

    ReactiveCommand<bool> Changed;

    void OnClick(const PointerEvent& event) override;

private:
    void Read(const Attributes& attributes) override;
    void Setup() override { Show(); }
    void Show() const;

    OptionalChild<Node> _onMark{*this, "on"};
    OptionalChild<Node> _offMark{*this, "off"};
    bool _on = false;
};

}  // namespace velorun
