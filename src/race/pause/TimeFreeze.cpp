#include "race/pause/TimeFreeze.hpp"

#include "engine/time/Clock.hpp"

namespace velorun {

void TimeFreeze::Hold() {
    ++_holds;
    Time::SetScale(0);
}

void TimeFreeze::Release() {
    if (--_holds == 0) Time::SetScale(1);
}

void TimeFreeze::Dispose() {
    // A hold taken in the race's last frame must not follow the player into the lobby.
    if (_holds > 0) Time::SetScale(1);
}

}  // namespace velorun
