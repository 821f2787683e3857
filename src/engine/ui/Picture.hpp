#pragma once

#include "engine/render/DrawSprite.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Graphic.hpp"

namespace velorun {

/// A sprite in a rectangle, tinted by the graphic's colour.
class Picture : public Graphic, private LayoutContent {
public:
    enum class Fit {
        Contain,  ///< All of it, as large as fits.
        Cover,    ///< Cropped to fill the rectangle.
        Stretch,
    };
    enum class FillDirection { Right, Up, Left, Down };

    Picture();

    /// Shows the catalogue's picture of this key. An empty key shows nothing.
    void SetSource(std::string_view key);
    void SetSprite(SpritePtr sprite);
    const SpritePtr& GetSprite() const { return _sprite; }

    /// Shows only this share of the picture.
    void SetFill(float share) { _fill = Clamp01(share); }
    float Fill() const { return _fill; }

    /// Null for none.
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    Material* GetMaterial() const { return _material.get(); }
    void SetGrey(bool grey) { SetMaterial(grey ? std::make_shared<Material>(MaterialEffect::Grey) : nullptr); }

    void Draw(const DrawContext& context, const Rect& rect) override;

protected:
    void Read(const Attributes& attributes) override;

private:
    Vec2 MeasureContent(Vec2 limit) override;
    Rect FilledShare() const;

    SpritePtr _sprite;
    std::shared_ptr<Material> _material;
    SpriteStyle _style;
    Fit _fit = Fit::Contain;
    Vec2 _focus{0.5F, 0.5F};
    float _fill = 1;
    FillDirection _fillDirection = FillDirection::Right;
};

}  // namespace velorun
