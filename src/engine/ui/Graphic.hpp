#pragma once

#include "engine/math/Color.hpp"
#include "engine/templates/Template.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

class Painter;

/// What a graphic is drawn with: its place, and what the nodes and controls above it do to its colours.
struct DrawContext {
    Painter& Target;
    Transform ToPixels;
    float Alpha = 1;
    /// Above 0 toward white, below 0 toward black.
    float Light = 0;
    /// The share of the saturation that is taken away.
    float Grey = 0;

    Color Apply(Color color) const;
};

/// Something drawn in a node's rectangle on a canvas.
class Graphic : public Component {
public:
    explicit Graphic(bool stopsPointer = false);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// `rect` is the node's rectangle in its own space.
    virtual void Draw(const DrawContext& context, const Rect& rect) = 0;

    bool StopsPointer;

protected:
    void Read(const Attributes& attributes) override;

private:
    Color _color = Color::White;
};

/// These have the graphic as their target.
Tween TweenColor(Graphic& graphic, Color color, float seconds);
Tween TweenAlpha(Graphic& graphic, float alpha, float seconds);

}  // namespace velorun
