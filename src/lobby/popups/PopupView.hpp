#pragma once

#include "engine/ui/Panel.hpp"

namespace velorun {

/// A spinner.
class CircleLoader final : public Component {
public:
    void SetActive(bool active);
};

/// The canvas that all popups are on.
class PopupView final : public Component {
public:
    /// Holds the popups, and the dimmer beneath the front one.
    Child<Node> Container{*this, "popups"};
    Child<Panel> Dimmer{*this, "dimmer"};
    Child<CircleLoader> Loader{*this, "loader"};
};

}  // namespace velorun
