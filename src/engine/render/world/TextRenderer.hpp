#pragma once

#include "engine/render/world/Renderer.hpp"
#include "engine/text/TextLayout.hpp"

namespace velorun {

/// One line of plain text in the world, centred on its node: a name over a car.
///
/// In a template: `text`, `font-size` (in metres).
class TextRenderer : public Renderer {
public:
    float FontSize = 0.7F;

    /// Tags are shown as they stand.
    void SetText(std::string_view text);
    const std::string& Text() const { return _layout.PlainText(); }

    Rect LocalBounds() const override { return Rect::Around({}, _layout.Size() * FontSize); }
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;

private:
    /// At a size of one.
    TextLayout _layout;
};

}  // namespace velorun
