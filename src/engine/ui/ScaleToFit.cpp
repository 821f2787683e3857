#include "engine/templates/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

/// Scales its one child, which is laid out at a size of its own, to the largest that fits.
class ScaleToFit final : public Component, private LayoutContent {
public:
    ScaleToFit() { Ui().SetContent(*this); }

private:
    Vec2 NaturalSize() const { return GetNode().ChildAt(0).Ui().Measure({Unbounded, Unbounded}); }

    float ScaleWithin(Vec2 room) const {
        const float scale = std::min(room.x / NaturalSize().x, room.y / NaturalSize().y);
        return scale == Unbounded ? 1 : scale;
    }

    Vec2 MeasureContent(Vec2 limit) override { return NaturalSize() * ScaleWithin(limit); }

    bool ArrangeChildren(const Rect& area) override {
        GetNode().ChildAt(0).Scale = Vec2{1, 1} * ScaleWithin(area.Size());
        return false;
    }
};

const ComponentType<ScaleToFit> ScaleToFitType;

}  // namespace velorun
