#pragma once

#include <limits>

#include "engine/math/Rect.hpp"
#include "engine/text/RichText.hpp"

namespace velorun {

/// A text broken into lines and placed, in canvas units. It needs no window and is the same at every pixel size.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    struct Glyph : StyledCharacter {
        /// Where its cell starts, from the start of its line.
        float X = 0;
        float Advance = 0;
    };

    struct Line {
        /// Its glyphs are `First` up to, but not including, `End`.
        size_t First = 0;
        size_t End = 0;
        float Width = 0;
        /// Its largest size.
        float Size = 0;
        /// Down from the top of the text.
        float Baseline = 0;
    };

    TextLayout() = default;

    /// `limit` is the room that wrapping, shrinking and the ellipsis keep to.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 limit = {Unlimited, Unlimited});

    /// The room that the text takes.
    Vec2 Size() const { return _size; }

    /// The style's size, or less when the text had to shrink.
    float FontSize() const { return _style.Size * _scale; }

    /// False when the text overflows its limit or was cut.
    bool Fits() const { return _fits; }

    /// The whole text without its tags.
    const std::string& PlainText() const { return _plainText; }

    /// The characters laid out, spaces and line breaks included and tags not.
    size_t CharacterCount() const { return _glyphs.size(); }

    /// Where a caret before character `index` stands, from the start of its line.
    float CaretX(size_t index) const;

    /// The caret position on the first line that is nearest to `x`, measured like `CaretX`.
    size_t IndexAt(float x) const;

    /// Where a line's baseline starts when the text is aligned in `rect`.
    Vec2 LineOrigin(size_t line, const Rect& rect) const;

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    const std::vector<Line>& Lines() const { return _lines; }

private:
    void Arrange(const std::vector<StyledCharacter>& characters, float scale, Vec2 limit);
    void BreakLines(float width);
    void AddLine(size_t first, size_t end);
    void CutToFit(Vec2 limit);
    void Measure();
    bool IsTooLow(size_t line, float height) const;

    TextStyle _style;
    std::string _plainText;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _size;
    float _scale = 1;
    bool _fits = true;
};

}  // namespace velorun
