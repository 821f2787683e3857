#pragma once

namespace velorun {

/// What the button of a message or of an offer does. The server's files use these numbers: only ever append.
enum class ButtonAction { Close, Reward, MoveToEvents, OpenStore, OpenUrl, Rate, Buy, PlayRewardedRace };

}  // namespace velorun
