/*
 * Builds a road piece's nodes from its plan. Setup adds the stretches and then the things,
 * collecting coins and bottles on the way, and OnEnable goes through those lists to show or hide
 * them. The plan counts x from its left end while the node sits in the middle, so everything is
 * shifted left by half the length.
 */
#include "race/track/Road.hpp"

#include "core/flow/IGameManager.hpp"
#include "engine/base/Names.hpp"
#include "engine/physics/Collider.hpp"
#include "race/track/Coin.hpp"
#include "race/track/NitroFuel.hpp"
#include "race/track/RoadStyle.hpp"
#include "race/track/SizedThing.hpp"

namespace velorun {
namespace {

constexpr float WallDepth = 30;

}  // namespace

Road& Road::Create(const RoadPlan& plan, Node& parent) {
    return parent.AddChild("road").Add<Road>(plan);
}

void Road::PlaceAfter(const Road& previous) {
    // The middles lie half of each length apart: after a piece of 120 m, one of 96 m goes 60 + 48
    // = 108 m further right.
    GetNode().Position = previous.GetNode().Position + Vec2{previous.Width() + Width(), 0};
}

void Road::Setup() {
    Node& pavement = GetNode().AddChild();
    pavement.Position.x = -Width();
    for (const auto& stretch : _plan.Stretches) AddStretch(pavement, stretch);
    for (const TrackThing& thing : _plan.Things) AddThing(GetNode(), thing);
}

void Road::OnEnable() {
    for (Coin* coin : _coins) coin->SetActive(_game->GameplayType == GameplayType::Career);
    for (NitroFuel* bottle : _nitroFuels) bottle->Show();
}

void Road::AddStretch(Node& parent, std::vector<Vec2> line) const {
    // Must come before the walls are added to the line, or they would be drawn as road.
    _style->Dress(parent, line);
    // A stretch that starts at 0 or ends at the plan's length meets a neighbouring piece, so it
    // gets no cap or wall there.
    if (const Vec2 start = line.front(); start.x > 0) {
        // At a sheer drop the upper stretch ends at this same x and brings its own cap and wall.
        const bool isFootOfCliff =
            std::ranges::any_of(_plan.Stretches, [&](const auto& other) { return other.back().x == start.x; });
        if (!isFootOfCliff) {
            _style->CapStart(parent, start);
            line.insert(line.begin(), start - Vec2{0, WallDepth});
        }
    }
    if (const Vec2 end = line.back(); end.x < _plan.Length) {
        _style->CapEnd(parent, end);
        line.push_back(end - Vec2{0, WallDepth});
    }

    Node& surface = parent.AddChild();
    surface.Layer = "Ground";
    surface.Tag = "Road";
    surface.Add<ChainCollider>().Points = std::move(line);
}

void Road::AddThing(Node& parent, const TrackThing& thing) {
    Node& node = Instantiate("race/track/" + std::string(EnumName(thing.What)), parent);
    node.Position = thing.At - Vec2{Width(), 0};
    if (auto* sized = node.Get<SizedThing>()) sized->Fit(thing.Size);
    if (auto* bottle = node.Get<NitroFuel>()) _nitroFuels.push_back(bottle);
    if (auto* coin = node.Get<Coin>()) {
        node.Id = "Coin" + std::to_string(_coins.size());
        _coins.push_back(coin);
    }
}

}  // namespace velorun
