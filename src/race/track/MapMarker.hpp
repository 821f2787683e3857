#pragma once

#include <vector>

#include "engine/inject/Container.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

/// The kinds after `Opponent` are hazards.
enum class MapMarkerType { Player, Opponent, Hole, Police, Finish, SpeedCamera };

class MapMarker;

/// The markers that are on the track now, oldest first. The HUD's map shows them.
struct MapMarkers final : Service {
    std::vector<MapMarker*> All;
};

/// Puts its node on the map for as long as it is active. In a template: `marker`.
class MapMarker final : public Component {
public:
    explicit MapMarker(MapMarkerType type = MapMarkerType::Player) : Type(type) {}

    MapMarkerType Type;

    float X() const { return GetNode().WorldPosition().x; }

private:
    void Read(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

    Inject<MapMarkers> _markers;
};

}  // namespace velorun
