#pragma once

#include "engine/templates/Template.hpp"
#include "engine/time/Timers.hpp"

namespace velorun {

namespace Paint {

/// A panel that slides up from the bottom edge, and back down. Starting a slide gives up the one under way.
class BasePanel : public Component {
public:
    void Show(Action onComplete = {});
    void Hide(Action onComplete = {});

private:
    void SlideTo(float y, Action onComplete);
};

}  // namespace Paint

}  // namespace velorun
