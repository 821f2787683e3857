/*
 * Draws a road as ribbons that follow the wheel line and sprites that stand along it, with most
 * pictures taken from the folder that Read gets from the template. Dress and DressPit share
 * AddGround, which lays the ground picture and a band of plain colour below it. The order
 * constants decide how the layers stack.
 */
#include "race/track/RoadStyle.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/render/world/RibbonRenderer.hpp"
#include "engine/render/world/SpriteRenderer.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "race/scenery/RandomPropSpawn.hpp"

namespace velorun {
namespace {

const ComponentType<RoadStyle> RoadStyleType;

// Heights above the wheel line.
constexpr float RoadTop = 0.65F;
constexpr float RailTop = RoadTop + 1.1F;
// Comes to 0.73 below the wheel line, so the earth under a road begins at 0.73 + 5.95 = 6.68 below
// it.
constexpr float GroundTop = RoadTop - 1.38F;
constexpr float GroundPictureDepth = 5.95F;
constexpr float EarthDepth = 60;

constexpr int PropOrder = 10;
constexpr int LampOrder = 11;
constexpr int RailOrder = 20;
constexpr int EarthOrder = 29;
constexpr int GroundOrder = 30;
constexpr int RoadOrder = 31;
constexpr int CapOrder = 32;

constexpr float LampSpacing = 36;
constexpr float PropSpacing = 12;
/// Props keep this far from an edge, so that none hangs over it.
constexpr float EdgeRoom = 6;
// A name listed twice fills two of the seven entries that the random pick draws from.
constexpr std::array Props{"/prop_a", "/prop_a", "/prop_b", "/prop_b", "/prop_c", "/prop_d", "/prop_e"};

SpritePtr Picture(const std::string& key) {
    return Assets::Shared().Load<Sprite>(key);
}

RibbonRenderer& AddRibbon(Node& road, const std::vector<Vec2>& line, SpritePtr picture, float top, int order) {
    auto& ribbon = road.AddChild().Add<RibbonRenderer>();
    ribbon.Sprite = std::move(picture);
    ribbon.Top = top;
    ribbon.SortingOrder = order;
    ribbon.SetPoints(line);
    return ribbon;
}

Node& AddSprite(Node& road, const std::string& key, Vec2 at, Vec2 pivot, int order) {
    Node& node = road.AddChild();
    // Callers pass points on the wheel line, and this lifts them to the top of the road.
    node.Position = at + Vec2{0, RoadTop};
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.Sprite = Picture(key);
    sprite.Pivot = pivot;
    sprite.SortingOrder = order;
    return node;
}

}  // namespace

void RoadStyle::Read(const Attributes& attributes) {
    _art = attributes.Required<std::string>("art");
    _groundColor = attributes.Required<Color>("ground-color");
}

void RoadStyle::Dress(Node& road, const std::vector<Vec2>& line) const {
    AddRibbon(road, line, Picture(_art + "/rail"), RailTop, RailOrder);
    AddRibbon(road, line, Picture(_art + "/road"), RoadTop, RoadOrder);
    AddGround(road, line, GroundTop);
    AddProps(road, line);
}

void RoadStyle::DressPit(Node& road, const std::vector<Vec2>& floor) const {
    // A pit has no road over its ground, so the ground's top lies right on the floor line.
    AddGround(road, floor, 0);
}

void RoadStyle::CapEnd(Node& road, Vec2 edge) const {
    // Two thirds of the picture lie over the road and one third over the gap; CapStart mirrors
    // this.
    AddSprite(road, "track/hole_left", edge, {2.F / 3, 1}, CapOrder);
}

void RoadStyle::CapStart(Node& road, Vec2 edge) const {
    AddSprite(road, "track/hole_right", edge, {1.F / 3, 1}, CapOrder);
}

void RoadStyle::AddGround(Node& road, const std::vector<Vec2>& line, float top) const {
    AddRibbon(road, line, Picture(_art + "/ground"), top, GroundOrder);
    // Without a picture, this ribbon gets its look from the tint and its depth from the thickness
    // set below.
    auto& earth = AddRibbon(road, line, nullptr, top - GroundPictureDepth, EarthOrder);
    earth.Thickness = EarthDepth;
    earth.Tint = _groundColor;
}

void RoadStyle::AddProps(Node& road, const std::vector<Vec2>& line) const {
    // Sunk a little, so that no corner stands clear of a slope.
    constexpr Vec2 Foot{0.5F, 0.02F};
    // On a stretch from 0, places come at 6, 18, 30, 42, 54 and so on. Lamps take 18 and 54, with
    // two props between them. A stretch shorter than twice EdgeRoom gets neither.
    float nextLamp = line.front().x + LampSpacing / 2;
    for (float x = line.front().x + EdgeRoom; x <= line.back().x - EdgeRoom; x += PropSpacing) {
        const Vec2 at{x, HeightOn(line, x)};
        if (x >= nextLamp) {
            AddSprite(road, _art + "/prop_lamp", at, Foot, LampOrder);
            nextLamp += LampSpacing;
        } else {
            AddSprite(road, _art + ArrayExtensions::RandomElement(Props), at, Foot, PropOrder).Add<RandomPropSpawn>();
        }
    }
}

}  // namespace velorun
