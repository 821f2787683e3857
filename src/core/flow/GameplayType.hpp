/*
 * Lists the kinds of play that a race can belong to.
 */
#pragma once

namespace velorun {

enum class GameplayType { Career, Endless, Event, FTUE, Tower, Multiplayer, SpecialEvent, RewardedRace, Test };

}  // namespace velorun
