/*
 * Plays a running game with random taps, drags, key changes and typed text until Time::RealNow has
 * moved on by the given seconds. Play alternates one Act with a short random wait; Act rolls for
 * the kind of input and hands it to the driver, and TapControl aims at nodes that can take a tap.
 * Every choice draws from the same generator, so an added or dropped draw changes all that follow.
 */
#include "drive/Monkey.hpp"

#include "app/Game.hpp"
#include "drive/Driver.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/ui/Pointer.hpp"

namespace velorun {

namespace {

// Right is listed twice, so it fills two of the nine places that a draw can hit.
constexpr std::array Keys{Key::Right, Key::Right, Key::Left,   Key::Up,       Key::Down,
                          Key::Space, Key::Enter, Key::Escape, Key::Backspace};
constexpr std::array Texts{"Ada", "<b>{0}%s</size>", "ÄÖÜ Ж 車", " ", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr float LongestDrag = 900;
constexpr float LongestPause = 0.6F;

}  // namespace

// The shift binds before the xor, so the frame number lands in the upper 32 bits: a monkey started
// at another frame of the same run gets another seed, while the same seed and frame repeat the
// same one.
Monkey::Monkey(Driver& driver) : _driver(driver), _random(driver.Options().Seed ^ std::uint64_t(Time::Frame()) << 32) {}

void Monkey::Play(double seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        Act();
        // Squared, so that many acts follow each other within a frame or two.
        _driver.Wait(_random.Value() * _random.Value() * LongestPause);
    }
    // An act can leave keys held down, so all of them are let go, and the frame after that makes
    // it take effect.
    for (const Key key : Keys) _driver.SetKey(key, false);
    _driver.Frame();
}

void Monkey::Act() {
    const Vec2 anywhere =
        _driver.GetGame().GetEngine().GetDisplay().CanvasSize() * Vec2{_random.Value(), _random.Value()};
    // The bands are 55, 13, 12 and 17 wide, and what is left types a text.
    const int roll = _random.Range(0, 100);
    if (roll < 55) {
        TapControl();
    } else if (roll < 68) {
        _driver.TapAt(anywhere);
    } else if (roll < 80) {
        _driver.DragFrom(anywhere,
                         {_random.Range(-LongestDrag, LongestDrag), _random.Range(-LongestDrag, LongestDrag) / 2});
    } else if (roll < 97) {
        const Key key = Keys[_random.Next() % Keys.size()];
        // Downs outnumber ups, so keys tend to stay held across later acts.
        _driver.SetKey(key, _random.Value() < 0.6F);
        _driver.Frame();
    } else {
        _driver.Type(Texts[_random.Next() % Texts.size()]);
    }
}

void Monkey::TapControl() {
    std::vector<Vec2> points;
    for (Node* node : ScreenReader::Visible()) {
        const auto point = node->Get<PointerHandler>() ? ScreenReader::TapPoint(*node) : std::nullopt;
        if (point) points.push_back(*point);
    }
    if (points.empty()) return _driver.Frame();
    const Vec2 point = points[_random.Next() % points.size()];
    _driver.TapAt(point);
    // The second tap doesn't look again, so it may land on whatever the first one opened.
    if (_random.Value() < 0.1F) _driver.TapAt(point);
}

}  // namespace velorun
