#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Transform.hpp"

namespace velorun {

/// The window as the game sees it. The canvas is 1080 units high; in a window narrower than 16:9 it grows taller
/// instead of narrower, so that every layout can count on 1920 x 1080.
class Display {
public:
    static constexpr Vec2 SmallestCanvas{1920, 1080};

    /// Reads a window size such as "1280x720".
    static std::optional<Vec2> ParseSize(std::string_view text);

    Vec2 PixelSize{1280, 720};

    float PixelsPerUnit() const { return std::min(PixelSize.x / SmallestCanvas.x, PixelSize.y / SmallestCanvas.y); }
    Vec2 CanvasSize() const { return PixelSize / PixelsPerUnit(); }
    Transform CanvasToPixels() const {
        return Transform::From({0, PixelSize.y}, 0, {PixelsPerUnit(), -PixelsPerUnit()});
    }

    /// The pixels that no notch or rounded corner hides: on a desktop, all of them.
    Rect SafeArea() const { return {{}, PixelSize}; }
};

}  // namespace velorun
