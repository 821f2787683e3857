/*
 * Lays text out once at a size of one and scales it by FontSize when it is drawn or measured.
 */
#include "engine/render/world/TextRenderer.hpp"

#include "engine/templates/Template.hpp"
#include "engine/text/DrawText.hpp"

namespace velorun {
namespace {

const ComponentType<TextRenderer> TextRendererType;

}  // namespace

void TextRenderer::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    attributes("font-size", FontSize);
    if (attributes.Has("text")) SetText(attributes.Required<std::string>("text"));
}

void TextRenderer::SetText(std::string_view text) {
    // FontSize is left out on purpose: it can change at any time without a new layout.
    _layout = TextLayout(text, {.Face = FontFace::BoldItalic, .Size = 1, .Align = TextAlign::Center, .Rich = false});
}

void TextRenderer::Draw(const RenderContext& context) const {
    // Scales before ToPixels applies, so FontSize counts in the node's units.
    DrawText(*context.Target, context.ToPixels * Transform::From({}, 0, {FontSize, FontSize}), _layout, {},
             context.Faded(Tint));
}

}  // namespace velorun
