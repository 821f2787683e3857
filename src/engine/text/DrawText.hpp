#pragma once

#include "engine/math/Transform.hpp"
#include "engine/text/TextLayout.hpp"

namespace velorun {

class Painter;

/// Draws the text aligned in `rect` as its style says, its colours multiplied by `tint`. Only the first
/// `visibleCharacters` are shown, for a text that types itself.
void DrawText(Painter& painter, const Transform& toPixels, const TextLayout& layout, const Rect& rect,
              Color tint = Color::White, size_t visibleCharacters = std::numeric_limits<size_t>::max());

}  // namespace velorun
