#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/reactive/Owner.hpp"

// Numbers that count and texts that type themselves. Durations are seconds of game time.
namespace velorun {

class Label;

namespace Helpers {

/// Calls `step` once a frame: first with `start`, and last with exactly `end`.
Subscription CountAnimation(Owner& owner, float start, float end, std::function<void(float)> step, float duration);
Subscription CountAnimation(Owner& owner, std::int64_t start, std::int64_t end, std::function<void(std::int64_t)> step,
                            float duration);

/// Appends the characters of `text` from `startIndex` on to what the label shows, one at a time.
Subscription SetTextByDuration(Label& label, const std::string& text, float duration, size_t startIndex);

/// Removes the label's last character again and again, until `keepChars` are left.
Subscription RemoveTextByDuration(Label& label, float duration, size_t keepChars);

}  // namespace Helpers

namespace TextRevealExtensions {

/// Uncovers the label's text one character at a time. Its layout does not change meanwhile.
void ShowTextCharacterByAnimation(Label& label, float duration, bool scaledTime);

}  // namespace TextRevealExtensions

}  // namespace velorun
