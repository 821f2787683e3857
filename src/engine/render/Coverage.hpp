#pragma once

#include <vector>

#include "engine/render/Image.hpp"

namespace velorun {

/// Where a picture is opaque and where it must be blended; what neither list holds is clear. A skyline is mostly one
/// or the other, and without a graphics card every pixel not blended is time saved. In shares from the bottom left.
struct Coverage {
    std::vector<Rect> Solid;
    std::vector<Rect> Blended;

    static Coverage Of(const Image& image);
};

}  // namespace velorun
