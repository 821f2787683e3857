/*
 * Fits a sprite into a rectangle, crops it and draws the part that remains. The rectangle asks
 * MeasureContent for a size that keeps the sprite's proportions. Draw then places the whole
 * picture by fit and focus, cuts it by the fill and the rectangle, and converts what is left back
 * into shares of the sprite. Changing the sprite invalidates the layout, while fill and material
 * matter to drawing alone.
 */
#include "engine/ui/Picture.hpp"

#include "engine/assets/Assets.hpp"

namespace velorun {

const ComponentType<Picture> PictureType;

Picture::Picture() {
    Ui().SetSize(Length::Mode::Fit, Length::Mode::Fit);
    Ui().SetContent(*this);
}

void Picture::Read(const Attributes& attributes) {
    Graphic::Read(attributes);
    attributes("fit", _fit);
    attributes.Point("focus", _focus);
    attributes("fill", _fill);
    attributes("fill-direction", _fillDirection);

    Vec2 slice;
    attributes("slice", slice);
    _style.Slices = {slice.x, slice.y, slice.x, slice.y};
    // Slicing overrides any "fit" read above.
    if (attributes.Has("slice")) _fit = Fit::Stretch;

    if (attributes.Or("additive", false)) _style.Blend = Blend::Additive;
    // This sets the material in either case, to null when not grey, so "material" has to be read
    // afterwards and wins over grey.
    SetGrey(attributes.Or("grey", false));
    if (attributes.Has("material"))
        SetMaterial(std::make_shared<Material>(attributes.Required<MaterialEffect>("material")));

    const auto source = attributes.Or<std::string>("src", "");
    try {
        SetSource(source);
    } catch (const ContentError& error) {
        // Reports a failed load as a fault of this attribute.
        attributes.Fail("src", error.what());
    }
}

void Picture::SetSource(std::string_view key) {
    SetSprite(key.empty() ? nullptr : Assets::Shared().Load<Sprite>(key));
}

void Picture::SetSprite(SpritePtr sprite) {
    _sprite = std::move(sprite);
    Ui().Invalidate();
}

Vec2 Picture::MeasureContent(Vec2 limit) {
    if (!_sprite) return {};
    const Vec2 natural = _sprite->Size();
    // Scales up as well as down. A 200 by 100 sprite in a width of 100 and unbounded height
    // becomes 100 by 50. With both sides unbounded the scale is infinite, and the natural size is
    // used.
    const float scale = std::min(limit.x / natural.x, limit.y / natural.y);
    return scale == Unbounded ? natural : natural * scale;
}

Rect Picture::FilledShare() const {
    switch (_fillDirection) {
        case FillDirection::Right: return {{0, 0}, {_fill, 1}};
        case FillDirection::Up: return {{0, 0}, {1, _fill}};
        case FillDirection::Left: return {{1 - _fill, 0}, {1, 1}};
        case FillDirection::Down: break;
    }
    // With y up, Down starts at the top edge: a fill of 0.25 keeps y from 0.75 to 1.
    return {{0, 1 - _fill}, {1, 1}};
}

void Picture::Draw(const DrawContext& context, const Rect& rect) {
    if (!_sprite || rect.IsEmpty() || GetColor().a <= 0) return;

    Rect whole = rect;
    if (_fit != Fit::Stretch) {
        const Vec2 natural = _sprite->Size();
        // The smaller scale shows everything, the larger leaves no gap: a 200 by 100 sprite in a
        // 100 by 100 rectangle has scales 0.5 and 1.
        const auto [contain, cover] = std::minmax({rect.Width() / natural.x, rect.Height() / natural.y});
        const Vec2 size = natural * (_fit == Fit::Cover ? cover : contain);
        // Lays the picture's focus point on the same point of the rectangle. A focus x of 0 keeps
        // the left edge in view when the sides are cropped.
        whole = Rect::FromSize(rect.At(_focus) - size * _focus, size);
    }
    const Rect filled = FilledShare();
    const Rect shown = rect.Intersection({whole.At(filled.min), whole.At(filled.max)});
    if (shown.IsEmpty()) return;

    const Vec2 toShare{1 / whole.Width(), 1 / whole.Height()};
    // The intersection keeps rounding from reaching past the picture's edge.
    _style.Source =
        Rect{(shown.min - whole.min) * toShare, (shown.max - whole.min) * toShare}.Intersection(WholePicture);
    _style.Tint = context.Apply(GetColor());
    // The style holds a bare pointer, so it is renewed at each draw in case the material was
    // replaced.
    _style.Material = _material.get();
    DrawSprite(context.Target, context.ToPixels, _sprite, shown, _style);
}

}  // namespace velorun
