#pragma once

#include "engine/math/Color.hpp"

namespace velorun {

enum class FontFace { Regular, Bold, Italic, BoldItalic };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Lengths are in the units of the canvas.
struct TextStyle {
    FontFace Face = FontFace::Regular;
    /// The height of the em.
    float Size = 32;
    velorun::Color Color = Color::White;
    TextAlign Align = TextAlign::Left;
    /// `Middle` centres the capitals, which is what looks centred on a button.
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    /// Added between letters.
    float LetterSpacing = 0;
    /// Multiplies the face's own distance between lines.
    float LineSpacing = 1;
    bool Wrap = false;
    /// A text that does not fit shrinks, but not below this. Zero never shrinks.
    float MinSize = 0;
    /// A text that still does not fit is cut and ends in an ellipsis; otherwise it overflows.
    bool Ellipsis = false;
    /// Whether tags are read: see `RichText.hpp`.
    bool Rich = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace velorun
