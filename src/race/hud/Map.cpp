/*
 * Draws the markers around the player's car on a strip, and feeds the hazards ahead to the
 * ComingMarker. Each Update drops the markers that have gone, ends a warning that is over, then
 * walks all markers to place icons and choose a warning. An icon out of range is hidden but kept,
 * so OnNewObject fires once for each tracked marker.
 */
#include "race/hud/Map.hpp"

#include "race/car/Car.hpp"

namespace velorun {

const ComponentType<Map> MapType;

void Map::Read(const Attributes& attributes) {
    _visibleDistanceBack = attributes.Required<float>("behind");
    _visibleDistanceFront = attributes.Required<float>("ahead");
    for (const Attributes& row : attributes.Rows("marker"))
        _templates[row.Required<MapMarkerType>("type")] = row.Required<std::string>("template");
}

void Map::Setup() {
    _playerMarker->Ui().SetAnchor({ShareAt(0), 0.5F}, {0.5F, 0.5F});
}

float Map::ShareAt(float distance) const {
    // With 20 metres behind and 80 ahead, the car sits at 0.2, and something 30 metres ahead at
    // 0.5.
    return (distance + _visibleDistanceBack) / (_visibleDistanceBack + _visibleDistanceFront);
}

void Map::Update() {
    const Car* car = PlayerCar();
    if (!car) return;
    const float carX = car->GetNode().WorldPosition().x;
    // Entries are keyed by address, which a new marker could reuse, so stale ones go before the
    // walk.
    ForgetRemoved();

    // First, so that the next hazard is warned of in the same frame.
    const MapMarker* warned = _comingMarker->Current();
    if (!warned || !warned->IsRunning() || warned->X() <= carX) _comingMarker->Hide();

    for (MapMarker* marker : _markers->All) {
        // Types without a template are neither drawn nor warned of. The at() calls in Show and
        // Warn rely on this.
        if (!_templates.contains(marker->Type)) continue;
        const float distance = marker->X() - carX;
        if (distance >= -_visibleDistanceBack && distance <= _visibleDistanceFront) {
            Show(*marker, distance);
            if (distance > 0) Warn(*marker, carX);
        } else if (const auto seen = _trackObjects.find(marker); seen != _trackObjects.end()) {
            seen->second.icon->SetActive(false);
        }
    }
}

void Map::ForgetRemoved() {
    std::erase_if(_trackObjects, [](const auto& entry) {
        const auto& [marker, icon] = entry.second;
        if (marker && marker->IsRunning()) return false;
        icon->Destroy();
        return true;
    });
}

void Map::Show(MapMarker& marker, float distance) {
    TrackObject& object = _trackObjects[&marker];
    // The lookup above creates an empty entry for an unknown marker, so a null icon means a first
    // sighting.
    if (!object.icon) {
        object = {marker, &Instantiate(_templates.at(marker.Type), *_markersContainer)};
        OnNewObject.Execute(marker.Type);
    }
    // Offset from the strip's middle: on a width of 500, a share of 0.5 gives 0 and a share of 1
    // gives 250.
    object.icon->Position.x = (ShareAt(distance) - 0.5F) * _markersContainer->Ui().Size().x;
    object.icon->SetActive(true);
}

void Map::Warn(MapMarker& marker, float carX) const {
    // A nearer hazard takes over only if its type differs. While a hole 60 metres ahead is warned
    // of, another hole at 40 changes nothing, but a different hazard at 40 replaces it.
    const MapMarker* current = _comingMarker->Current();
    if (!current || (current->Type != marker.Type && marker.X() < current->X()))
        _comingMarker->ShowMarker(marker, _templates.at(marker.Type));
    // Read again, because ShowMarker may have changed it, or turned the marker down for being a
    // car.
    if (_comingMarker->Current() == &marker) _comingMarker->UpdateDistance(marker.X() - carX);
}

}  // namespace velorun
