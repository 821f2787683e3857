/*
 * Works out the colour a graphic is painted with from the state handed down to it, and animates
 * colours through the graphic's own getter and setter.
 */
#include "engine/ui/Graphic.hpp"

namespace velorun {

Color DrawContext::Apply(Color color) const {
    // The weights add up to 1, so white and greys pass through unchanged.
    const float luma = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
    color = Lerp(color, Color{luma, luma, luma, color.a}, Grey);
    // A Light of -0.22 takes a channel of 0.5 to 0.39. Grey comes first, so a disabled control is
    // darkened after losing its saturation.
    color = Lerp(color, (Light > 0 ? Color::White : Color::Black).WithAlpha(color.a), std::abs(Light));
    return color.WithAlpha(color.a * Alpha);
}

Graphic::Graphic(bool stopsPointer) : StopsPointer(stopsPointer) {
    GetNode().Ui();
}

void Graphic::Read(const Attributes& attributes) {
    attributes("color", _color);
    attributes("hit", StopsPointer);
}

Tween TweenColor(Graphic& graphic, Color color, float seconds) {
    return TweenValue(graphic, graphic.GetColor(), color, seconds,
                      [&graphic](Color value) { graphic.SetColor(value); });
}

// Each step reads the colour anew and replaces only its alpha, so a colour set meanwhile keeps its
// red, green and blue.
Tween TweenAlpha(Graphic& graphic, float alpha, float seconds) {
    return TweenValue(graphic, graphic.GetColor().a, alpha, seconds,
                      [&graphic](float value) { graphic.SetColor(graphic.GetColor().WithAlpha(value)); });
}

}  // namespace velorun
