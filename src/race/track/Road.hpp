#pragma once

#include "engine/templates/Template.hpp"
#include "race/track/RoadPlan.hpp"

namespace velorun {

class Coin;
class IGameManager;
class NitroFuel;
class RoadStyle;

/// A piece of road in the world, with its node at its middle. Showing it again brings back its coins and bottles.
class Road final : public Component {
public:
    /// The plan must outlive the piece.
    static Road& Create(const RoadPlan& plan, Node& parent);

    explicit Road(const RoadPlan& plan) : _plan(plan) {}

    const RoadPlan& Plan() const { return _plan; }
    /// From the middle to either end.
    float Width() const { return _plan.Length / 2; }
    /// The world x at which the plan starts.
    float Left() const { return GetNode().Position.x - Width(); }

    void PlaceAfter(const Road& previous);

private:
    void Setup() override;
    void OnEnable() override;

    void AddStretch(Node& parent, std::vector<Vec2> line) const;
    void AddThing(Node& parent, const TrackThing& thing);

    const RoadPlan& _plan;
    std::vector<Coin*> _coins;
    std::vector<NitroFuel*> _nitroFuels;
    Inject<IGameManager> _game;
    Inject<RoadStyle> _style;
};

}  // namespace velorun
