#pragma once

#include <optional>
#include <span>

#include "engine/math/Rect.hpp"

namespace velorun {

class Archive;

/// Where a window stands on the desktop and how large it is, in the desktop's units, and whether it fills its
/// screen. When it does, the place and size are those that it goes back to.
struct WindowPlacement {
    static constexpr int MinWidth = 480;
    static constexpr int MinHeight = 270;

    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
    void Describe(Archive& archive);

    /// This placement as it may be used on screens with these bounds. None when it is smaller than a window may be
    /// or larger than every screen. When no screen shows enough of its top edge to take hold of, it is centred on the
    /// first screen that it fits.
    std::optional<WindowPlacement> FittedTo(std::span<const Rect> screens) const;
};

}  // namespace velorun
