/*
 * Stores a window's placement and adapts a stored one to the screens that are there now.
 */
#include "engine/window/WindowPlacement.hpp"

#include <algorithm>

#include "engine/data/Archive.hpp"

namespace velorun {

namespace {

/// How much of the window's top edge a screen must show for the window to be dragged back into view.
constexpr Vec2 Grip{120, 32};

}  // namespace

void WindowPlacement::Describe(Archive& archive) {
    archive.Required("X", X);
    archive.Required("Y", Y);
    archive.Required("Width", Width);
    archive.Required("Height", Height);
    archive("Fullscreen", Fullscreen);
}

std::optional<WindowPlacement> WindowPlacement::FittedTo(std::span<const Rect> screens) const {
    const Vec2 size{float(Width), float(Height)};
    const auto holds = [size](const Rect& screen) { return size.x <= screen.Width() && size.y <= screen.Height(); };
    // Only the size is compared here, so this screen need not be the one the window stands on.
    const auto home = std::ranges::find_if(screens, holds);
    if (Width < MinWidth || Height < MinHeight || home == screens.end()) return std::nullopt;

    const Rect top = Rect::FromSize({float(X), float(Y)}, {size.x, Grip.y});
    const auto showsTop = [&top](const Rect& screen) {
        const Rect shown = top.Intersection(screen);
        return shown.Width() >= Grip.x && shown.Height() >= Grip.y;
    };
    WindowPlacement fitted = *this;
    // One screen alone must show 120 units of the top strip's width and its full height of 32. A
    // window of 800 by 600 at X = 1850 shows just 70 on a single 1920 by 1080 screen, so it moves
    // to (560, 240).
    if (std::ranges::none_of(screens, showsTop)) {
        const Vec2 corner = home->Center() - size / 2;
        fitted.X = int(corner.x);
        fitted.Y = int(corner.y);
    }
    return fitted;
}

}  // namespace velorun
