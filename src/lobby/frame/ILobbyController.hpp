#pragma once

#include "engine/time/Timers.hpp"
#include "lobby/frame/IScreenOpener.hpp"

namespace velorun {

/// The lobby's navigation. Opening a screen through it also hides the home page and sets the top bar.
class ILobbyController : public IScreenOpener {
public:
    /// While set, the back button runs this instead. A screen sets it for an inner state, and clears it on leaving
    /// that.
    Action PriorityBackButtonAction;

    virtual void GoHome() = 0;
};

}  // namespace velorun
