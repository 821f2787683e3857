/*
 * Turns attributes and setters into a shape style, which Draw completes with the context's colours
 * and passes on to the shape drawing.
 */
#include "engine/ui/Panel.hpp"

namespace velorun {

const ComponentType<Panel> PanelType;
const ComponentType<Ring> RingType;

void Panel::Read(const Attributes& attributes) {
    Graphic::Read(attributes);
    attributes("color2", _style.FillEnd);
    attributes("gradient", _style.Direction);
    attributes("radius", _style.Radius);
    attributes("slant", _style.Slant);
    attributes("border", _style.BorderWidth);
    attributes("border-color", _style.Border);
    attributes("fill", _style.To);
}

void Panel::SetFill(float from, float to) {
    _style.From = Clamp01(from);
    _style.To = Clamp01(to);
}

void Panel::Draw(const DrawContext& context, const Rect& rect) {
    // Works on a copy, because applying the context to the stored colours would add its effect
    // again at each draw.
    ShapeStyle style = _style;
    style.Fill = context.Apply(GetColor());
    style.Border = context.Apply(style.Border);
    if (style.FillEnd) style.FillEnd = context.Apply(*style.FillEnd);
    // A second colour counts as visible even when the first is fully transparent.
    const bool shows = style.Fill.a > 0 || style.FillEnd || (style.BorderWidth > 0 && style.Border.a > 0);
    // An empty stretch draws nothing, not even the border.
    if (shows && style.To > style.From) DrawShape(context.Target, context.ToPixels, rect, style);
}

void Ring::Read(const Attributes& attributes) {
    Graphic::Read(attributes);
    attributes("width", _style.Thickness);
    attributes("fill", _style.Share);
}

void Ring::Draw(const DrawContext& context, const Rect& rect) {
    // The stored style can be written directly here, since its fill is derived anew from the
    // graphic's colour each time.
    _style.Fill = context.Apply(GetColor());
    DrawArc(context.Target, context.ToPixels, rect, _style);
}

}  // namespace velorun
