#pragma once

#include "engine/render/Shape.hpp"
#include "engine/ui/Graphic.hpp"

namespace velorun {

/// A plain, rounded or slanted box. Filled in part, it is a bar.
class Panel : public Graphic {
public:
    Panel() : Graphic(true) {}

    /// Makes a gradient from the panel's colour to this one.
    void SetSecondColor(std::optional<Color> color) { _style.FillEnd = color; }
    void SetBorderColor(Color color) { _style.Border = color; }

    /// Draws only the stretch between two shares of the width.
    void SetFill(float from, float to);
    void SetFill(float share) { SetFill(0, share); }
    float Fill() const { return _style.To; }

    void Draw(const DrawContext& context, const Rect& rect) override;

protected:
    void Read(const Attributes& attributes) override;

private:
    ShapeStyle _style;
};

/// A circle's rim, filled clockwise from the top. With no width it is a pie.
class Ring final : public Graphic {
public:
    void SetFill(float share) { _style.Share = Clamp01(share); }

    void Draw(const DrawContext& context, const Rect& rect) override;

private:
    void Read(const Attributes& attributes) override;

    ArcStyle _style;
};

}  // namespace velorun
