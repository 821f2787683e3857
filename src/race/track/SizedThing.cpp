#include "race/track/SizedThing.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/world/SpriteRenderer.hpp"
#include "race/track/RoadStyle.hpp"

namespace velorun {
namespace {

/// Its node is at the near edge, level with the far one.
class Pit final : public SizedThing {
    /// A car that dips less than this may still scrape over.
    static constexpr float PointOfNoReturn = 2.2F;

    void Fit(Vec2 size) override {
        _floor->Points = {{0, -size.y}, {size.x, -size.y}};
        _trigger->Size = {size.x, size.y - PointOfNoReturn};
        _trigger->Offset = {size.x / 2, -(size.y + PointOfNoReturn) / 2};
        _style->DressPit(GetNode(), _floor->Points);
    }

    Child<ChainCollider> _floor{*this, "floor"};
    Child<BoxCollider> _trigger{*this, "trigger"};
    Inject<RoadStyle> _style;
};

/// Its node is at the foot of the slope.
class Wedge final : public SizedThing {
    static constexpr Vec2 ChevronsAt{0.78F, 0.3F};

    void Fit(Vec2 size) override {
        // The foot is rounded off, or the nose would dig in.
        _slope->Points = {{-size.x * 0.3F, 0},
                          {-size.x * 0.1F, size.y * 0.033F},
                          size * Vec2{0.1F, 0.133F},
                          size * Vec2{0.3F, 0.3F},
                          size,
                          {size.x, 0}};
        _picture->Size = size;
        _chevrons->Position = size * ChevronsAt;
    }

    Child<ChainCollider> _slope{*this, "slope"};
    Child<SpriteRenderer> _picture{*this, "picture"};
    Child<Node> _chevrons{*this, "chevrons"};
};

const ComponentType<Pit> PitType;
const ComponentType<Wedge> WedgeType;

}  // namespace
}  // namespace velorun
