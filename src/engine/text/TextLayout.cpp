/*
 * Lays a rich text out: it places the characters in one long row, cuts the row into lines,
 * measures them and compares the result with the limit. The constructor does this at full size,
 * again at smaller scales if the style lets the text shrink, and cuts the text as a last resort.
 * Each pass rebuilds both the glyphs and the lines, and lines refer to glyphs by index, so the two
 * lists must change together.
 */
#include "engine/text/TextLayout.hpp"

#include <utility>

#include "engine/text/Font.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {
namespace {

/// A text measured, and then given exactly that room, must still fit after rounding.
constexpr float Slack = 0.05F;
// Each step halves the range of scales. Between sizes 16 and 32, six steps leave a range of 0.25.
constexpr int ShrinkSteps = 6;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

float AdvanceOf(const StyledCharacter& character) {
    if (character.Code == '\n') return 0;
    return character.Cell > 0 ? character.Cell : Font::Of(character.Face).Advance(character.Code) * character.Size;
}

float KerningOf(const StyledCharacter& left, const StyledCharacter& right) {
    // A fixed cell keeps its exact width, so that columns line up; kerning would shift them.
    if (left.Face != right.Face || left.Cell > 0 || right.Cell > 0) return 0;
    return Font::Of(left.Face).Kerning(left.Code, right.Code) * std::min(left.Size, right.Size);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 limit) : _style(style) {
    const std::vector<StyledCharacter> characters = ParseRichText(text, style);
    std::u32string codes;
    for (const StyledCharacter& character : characters) codes += character.Code;
    _plainText = Utf8::Encode(codes);

    limit += {Slack, Slack};
    Arrange(characters, 1, limit);
    if (!_fits && style.MinSize > 0 && style.MinSize < style.Size) {
        // The smallest scale is taken as the lower end without a try, so it may turn out not to
        // fit either.
        float fitting = style.MinSize / style.Size;
        float tooLarge = 1;
        for (int step = 0; step < ShrinkSteps; ++step) {
            Arrange(characters, (fitting + tooLarge) / 2, limit);
            (_fits ? fitting : tooLarge) = _scale;
        }
        // The last try may have been too large. This goes back to the largest scale that fitted,
        // or to the smallest allowed when none did.
        if (!_fits) Arrange(characters, fitting, limit);
    }
    if (!_fits && style.Ellipsis) CutToFit(limit);
}

void TextLayout::Arrange(const std::vector<StyledCharacter>& characters, float scale, Vec2 limit) {
    _scale = scale;
    _glyphs.clear();
    _lines.clear();
    float x = 0;
    // A copy, since the next scale must start from the full size again.
    for (StyledCharacter character : characters) {
        character.Size *= scale;
        character.Cell *= scale;
        if (!_glyphs.empty()) x += KerningOf(_glyphs.back(), character) + _style.LetterSpacing * scale;
        _glyphs.push_back({character, x, AdvanceOf(character)});
        x += _glyphs.back().Advance;
    }
    // Set before `BreakLines`, which clears it when it has to split a word.
    _fits = true;
    BreakLines(_style.Wrap ? limit.x : Unlimited);
    Measure();
    _fits = _fits && _size.x <= limit.x && !IsTooLow(_lines.size() - 1, limit.y);
}

void TextLayout::BreakLines(float width) {
    size_t first = 0;
    size_t wordStart = 0;
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        // A loop, because a word moved to a new line may be too long for that one as well. Blanks
        // may hang over the edge, and `i > first` puts at least one glyph on a line. With glyphs 3
        // wide and a width of 10, the "c" of "ab cd" would end at 12, so "ab " becomes a line and
        // "c" starts the next.
        while (!IsBlank(glyph.Code) && i > first && glyph.X + glyph.Advance - _glyphs[first].X > width) {
            const bool splitsWord = wordStart <= first;
            if (splitsWord && _style.MinSize > 0) _fits = false;  // Smaller letters read better than half a word.
            const size_t end = splitsWord ? i : wordStart;
            AddLine(std::exchange(first, end), end);
        }
        if (glyph.Code == '\n') AddLine(std::exchange(first, i + 1), i + 1);
        if (IsBlank(glyph.Code) || glyph.Code == '-') wordStart = i + 1;
    }
    // Runs for an empty text too, so there is at least one line for `Measure` to read.
    AddLine(first, _glyphs.size());
}

void TextLayout::AddLine(size_t first, size_t end) {
    Line line{first, end};
    // Glyphs come in with their place in the long row and leave with their place in the line.
    // Those of later lines stay untouched, as `BreakLines` still compares their row positions.
    const float start = first < end ? _glyphs[first].X : 0;
    for (size_t i = first; i < end; ++i) {
        Glyph& glyph = _glyphs[i];
        glyph.X -= start;
        line.Size = std::max(line.Size, glyph.Size);
        // Blanks at the end do not widen the line, so they affect neither its alignment nor
        // whether it fits.
        if (!IsBlank(glyph.Code)) line.Width = glyph.X + glyph.Advance;
    }
    // A line without glyphs still needs a height.
    if (first == end) line.Size = FontSize();
    line.Baseline = Font::Ascent * line.Size;
    if (!_lines.empty()) {
        const Line& above = _lines.back();
        line.Baseline = above.Baseline + (Font::Descent * above.Size + line.Baseline) * _style.LineSpacing;
    }
    _lines.push_back(line);
}

void TextLayout::Measure() {
    _size = {std::ranges::max(_lines, {}, &Line::Width).Width,
             _lines.back().Baseline + Font::Descent * _lines.back().Size};
}

// The room above the capitals and below the baseline may stick out: a label as high as its letters holds them.
bool TextLayout::IsTooLow(size_t line, float height) const {
    // For the first line this comes down to the height of its capitals; for a later one its
    // descent has to fit too.
    return _lines[line].Baseline - (Font::Ascent - Font::CapHeight) * _lines.front().Size +
               (line > 0 ? Font::Descent * _lines[line].Size : 0) >
           height;
}

void TextLayout::CutToFit(Vec2 limit) {
    const size_t lineCount = _lines.size();
    while (_lines.size() > 1 && IsTooLow(_lines.size() - 1, limit.y)) _lines.pop_back();

    std::vector<Glyph> kept;
    for (Line& line : _lines) {
        const size_t first = kept.size();
        kept.insert(kept.end(), _glyphs.begin() + ptrdiff_t(line.First), _glyphs.begin() + ptrdiff_t(line.End));
        // The last line left gets the dots even when it is narrow, to show that more text
        // followed.
        const bool hidesLines = &line == &_lines.back() && _lines.size() < lineCount;
        if (kept.size() > first && (line.Width > limit.x || hidesLines)) {
            // A copy of the last glyph, so the dots take over its face, size and colour.
            Glyph dots = kept.back();
            dots.Code = U'…';
            dots.Cell = 0;
            dots.Advance = AdvanceOf(dots);
            const auto end = [&] { return kept.size() > first ? kept.back().X + kept.back().Advance : 0; };
            // With a limit of 100, dots 10 wide and glyphs that end at 70, 85 and 98, the last one
            // goes, the dots stand at 85 and the line is 95 wide.
            while (kept.size() > first && (IsBlank(kept.back().Code) || end() + dots.Advance > limit.x))
                kept.pop_back();
            dots.X = end();
            kept.push_back(dots);
            line.Width = end();
        }
        // The glyphs have moved to new places in `kept`, so the range has to follow.
        line.First = first;
        line.End = kept.size();
    }
    _glyphs = std::move(kept);
    Measure();
}

float TextLayout::CaretX(size_t index) const {
    if (index < _glyphs.size()) return _glyphs[index].X;
    // After a closing line break the caret stands at the start of the empty line below.
    return _glyphs.empty() || _glyphs.back().Code == '\n' ? 0 : _glyphs.back().X + _glyphs.back().Advance;
}

size_t TextLayout::IndexAt(float x) const {
    const size_t end = _lines.empty() ? 0 : _lines.front().End;
    size_t index = 0;
    while (index < end && _glyphs[index].X + _glyphs[index].Advance / 2 < x) ++index;
    return index;
}

Vec2 TextLayout::LineOrigin(size_t line, const Rect& rect) const {
    float top = rect.max.y;
    if (_style.VerticalAlign == TextVerticalAlign::Bottom) top = rect.min.y + _size.y;
    if (_style.VerticalAlign == TextVerticalAlign::Middle) {
        const float capitalsTop = _lines.front().Baseline - Font::CapHeight * _lines.front().Size;
        // Centres the span from the first line's capitals to the last baseline. With one baseline
        // at 30 and capitals 20 high, the top lies 20 above the centre, so the capitals reach from
        // 10 below it to 10 above.
        top = rect.Center().y + (capitalsTop + _lines.back().Baseline) / 2;
    }
    const float share = _style.Align == TextAlign::Left ? 0 : _style.Align == TextAlign::Center ? 0.5F : 1;
    return {rect.min.x + (rect.Width() - _lines[line].Width) * share, top - _lines[line].Baseline};
}

}  // namespace velorun
