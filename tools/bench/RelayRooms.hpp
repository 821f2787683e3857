#pragma once

namespace velorun {

/// The most two-player rooms, of 125, 250, 500, 1000 and 2000, that one relay carries on loopback at the game's pose
/// rate: on time, with every reliable event in order and nearly every pose delivered. Takes about 15 seconds.
int MeasureRelayRooms();

}  // namespace velorun
