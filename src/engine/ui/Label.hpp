#pragma once

#include <string>

#include "engine/text/TextLayout.hpp"
#include "engine/ui/Graphic.hpp"

namespace velorun {

/// A text in a rectangle. Given a width, it shrinks to fit, and is cut with an ellipsis as a last resort.
class Label : public Graphic, private LayoutContent {
public:
    static constexpr size_t AllCharacters = std::numeric_limits<size_t>::max();

    Label();

    /// Reads the tags of `RichText.hpp`. Never for a text that a player or a peer wrote.
    void SetText(std::string text) { Assign(std::move(text), true); }
    /// Shows the text letter for letter.
    void SetPlainText(std::string text) { Assign(std::move(text), false); }
    const std::string& Text() const { return _text; }

    void SetFontSize(float size);
    float FontSize() const { return _style.Size; }

    /// The text as it stands in the label's present rectangle.
    const TextLayout& Layout();

    size_t VisibleCharacters = AllCharacters;

    void Draw(const DrawContext& context, const Rect& rect) override;

protected:
    void Read(const Attributes& attributes) override;

private:
    /// A layout, and what it was made for.
    struct Cached {
        std::optional<TextLayout> layout;
        Vec2 limit;
        Color color;
    };

    void Assign(std::string text, bool rich);
    void Invalidate();
    Vec2 MeasureContent(Vec2 limit) override;
    const TextLayout& LayOut(Cached& cached, Vec2 limit, Color color);
    Vec2 LimitWithin(Vec2 size) const;

    std::string _text;
    TextStyle _style{.Ellipsis = true};
    bool _upper = false;
    Cached _measured;
    Cached _shown;
};

}  // namespace velorun
