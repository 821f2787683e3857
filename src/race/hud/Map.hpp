#pragma once

#include <map>
#include <string>

#include "engine/reactive/ReactiveCommand.hpp"
#include "race/hud/CarPanel.hpp"
#include "race/hud/ComingMarker.hpp"
#include "race/track/MapMarker.hpp"

namespace velorun {

/// A strip that shows the track around the player's car, and picks the hazard to warn of. In a template: `behind` and
/// `ahead` in metres, and a `<marker type="hole" template="..."/>` for each kind that is to show.
class Map final : public CarPanel {
public:
    /// Something has come within range for the first time.
    ReactiveCommand<MapMarkerType> OnNewObject;

    ComingMarker& Warning() const { return *_comingMarker; }

private:
    struct TrackObject {
        Handle<MapMarker> marker;
        Node* icon = nullptr;
    };

    void Read(const Attributes& attributes) override;
    void Setup() override;
    void Update() override;
    /// How far along the strip something lies that is `distance` metres ahead of the car.
    float ShareAt(float distance) const;
    void ForgetRemoved();
    void Show(MapMarker& marker, float distance);
    void Warn(MapMarker& marker, float carX) const;

    Child<Node> _markersContainer{*this, "markers"};
    Child<Node> _playerMarker{*this, "player"};
    Child<ComingMarker> _comingMarker{*this, "warning"};
    Inject<MapMarkers> _markers;
    std::map<MapMarkerType, std::string> _templates;
    std::map<const MapMarker*, TrackObject> _trackObjects;
    float _visibleDistanceBack = 0;
    float _visibleDistanceFront = 0;
};

}  // namespace velorun
