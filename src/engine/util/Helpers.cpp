/*
 * Runs small animations over time for an owner: numbers through a routine that steps every frame,
 * and label texts through Spread, which ticks once per character. Text is counted in decoded
 * characters, not bytes, so a multi-byte character is never split.
 */
#include "engine/util/Helpers.hpp"

#include "engine/text/Utf8.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

namespace {

template <class Number>
Routine Count(Number start, Number end, std::function<void(Number)> step, float duration) {
    // The first step comes a frame after the start. A `duration` of zero skips the loop, and only
    // `end` is reported.
    co_await NextFrame();
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        // Whole numbers pass through float here, so large ones are approximate on the way; the
        // last step hands over `end` itself.
        if (step) step(Number(Lerp(float(start), float(end), timer / duration)));
        co_await NextFrame();
    }
    if (step) step(end);
}

/// Calls `tick` with 1, 2, ... `count`, spread evenly over `duration`.
Subscription Spread(Owner& owner, size_t count, float duration, TimeBase base, std::function<void(size_t)> tick) {
    // Avoids dividing by zero below; there is nothing to tick for.
    if (count == 0) return {};
    // Shared, because the callback must reach its own subscription, which exists only once
    // Interval has returned.
    const auto timer = std::make_shared<Subscription>();
    const auto next = [timer, count, tick = std::move(tick), done = size_t(0)]() mutable {
        if (++done == count) timer->Dispose();
        tick(done);
    };
    return *timer = Interval(owner, duration / float(count), next, base);
}

}  // namespace

Subscription Helpers::CountAnimation(Owner& owner, float start, float end, std::function<void(float)> step,
                                     float duration) {
    return StartRoutine(owner, Count(start, end, std::move(step), duration));
}

Subscription Helpers::CountAnimation(Owner& owner, std::int64_t start, std::int64_t end,
                                     std::function<void(std::int64_t)> step, float duration) {
    return StartRoutine(owner, Count(start, end, std::move(step), duration));
}

Subscription Helpers::SetTextByDuration(Label& label, const std::string& text, float duration, size_t startIndex) {
    // A `startIndex` past the end leaves nothing, and so no timer.
    const std::u32string rest = Utf8::Decode(text).erase(0, startIndex);
    return Spread(label, rest.size(), duration, TimeBase::Game, [&label, rest](size_t done) {
        label.SetText(label.Text() + Utf8::Encode(rest.substr(done - 1, 1)));
    });
}

Subscription Helpers::RemoveTextByDuration(Label& label, float duration, size_t keepChars) {
    const size_t length = Utf8::Length(label.Text());
    // The std::min keeps the unsigned subtraction from wrapping when the label is already short
    // enough. Five characters with two to keep give three ticks, leaving 4, 3 and 2.
    return Spread(label, length - std::min(keepChars, length), duration, TimeBase::Game,
                  [&label, length](size_t done) { label.SetText(Utf8::Prefix(label.Text(), length - done)); });
}

void TextRevealExtensions::ShowTextCharacterByAnimation(Label& label, float duration, bool scaledTime) {
    const size_t length = Utf8::Length(label.Text());
    // An empty text gets no ticks, so nothing later would lift a limit of 0.
    label.VisibleCharacters = length == 0 ? Label::AllCharacters : 0;
    Spread(label, length, duration, scaledTime ? TimeBase::Game : TimeBase::Real,
           [&label, length](size_t done) { label.VisibleCharacters = done == length ? Label::AllCharacters : done; });
}

}  // namespace velorun
