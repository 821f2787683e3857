#pragma once

#include <any>

#include "engine/templates/Template.hpp"
#include "engine/time/Timers.hpp"

namespace velorun {

/// Base of every full screen of the lobby. Its template is named after its class, and fills the room under the top bar.
class BaseScreen : public Component {
public:
    /// Gets the screen's own `Settings`, or nothing, before it is first shown. Take them with `std::any_cast`.
    virtual void Init(const std::any& /*parameters*/) {}

    virtual void Show(Action onComplete = {});
    /// Completes before it returns.
    virtual void Hide(Action onComplete = {});
};

}  // namespace velorun
