/*
 * Measures and draws a text through two cached layouts: one for the room that a parent offers, one
 * for the rectangle that came of it. The rectangle calls MeasureContent while it works out sizes,
 * and Draw later asks Layout for the text within the final size less the padding. The caches are
 * keyed by limit and colour, so a change of text or font size goes through Invalidate, which drops
 * both and marks the layout as dirty.
 */
#include "engine/ui/Label.hpp"

#include "engine/text/DrawText.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {

const ComponentType<Label> LabelType;

namespace {

constexpr float SmallestShare = 0.5F;
constexpr float SmallestReadable = 18;
/// A text that was measured must still fit the rectangle that rounding has made of its size.
constexpr float Slack = 0.5F;

/// Upper-cases what is not inside a tag.
std::string ToUpperOutsideTags(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const size_t open = std::min(text.find('<'), text.size());
        // The '>' itself stays for the next round, where upper-casing leaves it as it is: "a<b>c"
        // gives "A<b" and then ">C". A tag that is never closed runs to the end unchanged.
        const size_t close = std::min(text.find('>', open), text.size());
        upper += Utf8::ToUpper(text.substr(0, open));
        upper += text.substr(open, close - open);
        text.remove_prefix(close);
    }
    return upper;
}

}  // namespace

Label::Label() {
    Ui().SetSize(Length::Mode::Fit, Length::Mode::Fit);
    Ui().SetContent(*this);
}

void Label::Read(const Attributes& attributes) {
    Graphic::Read(attributes);
    attributes("text", _text);
    attributes("font", _style.Face);
    SetFontSize(attributes.Or("font-size", _style.Size));
    // Read after SetFontSize, which derives a minimum of its own and would overwrite this one.
    attributes("min-font-size", _style.MinSize);
    attributes("align", _style.Align);
    attributes("valign", _style.VerticalAlign);
    attributes("wrap", _style.Wrap);
    attributes("upper", _upper);
    attributes("letter-spacing", _style.LetterSpacing);
    attributes("line-spacing", _style.LineSpacing);
}

void Label::SetFontSize(float size) {
    _style.Size = size;
    // Size 60 may shrink to 30, size 24 to 18, and size 12 not at all, so the minimum never
    // exceeds the size.
    _style.MinSize = std::max(size * SmallestShare, std::min(size, SmallestReadable));
    Invalidate();
}

void Label::Assign(std::string text, bool rich) {
    if (text == _text && rich == _style.Rich) return;
    _text = std::move(text);
    _style.Rich = rich;
    Invalidate();
}

void Label::Invalidate() {
    _measured.layout.reset();
    _shown.layout.reset();
    Ui().Invalidate();
}

Vec2 Label::LimitWithin(Vec2 size) const {
    // A single line is placed by its capitals, and so may stand in a rectangle lower than its line height.
    const bool hasLines = _style.Wrap || _text.find('\n') != _text.npos || _text.find("<br>") != _text.npos;
    return {size.x + Slack, hasLines ? size.y + Slack : Unbounded};
}

const TextLayout& Label::LayOut(Cached& cached, Vec2 limit, Color color) {
    if (!cached.layout || cached.limit != limit || cached.color != color) {
        _style.Color = color;
        const std::string text = !_upper ? _text : _style.Rich ? ToUpperOutsideTags(_text) : Utf8::ToUpper(_text);
        cached = {TextLayout(text, _style, limit), limit, color};
    }
    return *cached.layout;
}

Vec2 Label::MeasureContent(Vec2 limit) {
    // Measuring in one fixed colour keeps this layout valid when the label's colour changes.
    return LayOut(_measured, LimitWithin(limit), Color::White).Size();
}

const TextLayout& Label::Layout() {
    // The colour is laid out opaque and Draw applies the alpha, so a fade does not lay the text
    // out again.
    return LayOut(_shown, LimitWithin(Ui().Size() - Ui().Padding().Total()), GetColor().WithAlpha(1));
}

void Label::Draw(const DrawContext& context, const Rect& rect) {
    if (_text.empty()) return;
    DrawText(context.Target, context.ToPixels, Layout(), Ui().Padding().Shrink(rect),
             context.Apply(Color::White.WithAlpha(GetColor().a)), VisibleCharacters);
}

}  // namespace velorun
