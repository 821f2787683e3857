/*
 * Reads a car's measurements from the markers in its drawing and converts them to metres around
 * the midpoint of the axles. The origin has to be known before the first conversion.
 */
#include "race/car/CarShape.hpp"

#include "core/config/CarId.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/LayeredArt.hpp"

namespace velorun {

CarShape::CarShape(CarId id) : Art(Assets::Shared().Load<LayeredArt>("art/cars/" + std::string(EnumName(id)))) {
    const ArtMarker& rear = Art->Marker("RearWheel");
    const ArtMarker& front = Art->Marker("FrontWheel");
    Origin = (rear.Center + front.Center) / 2;

    // With axles at x = 100 and x = 300 the origin is 200, so the wheels end up at -1 and +1
    // metres.
    const auto toMetres = [this](Vec2 point) { return (point - Origin) / UnitsPerMetre; };
    // A radius is a length, so it is scaled but not shifted by the origin.
    Rear = {toMetres(rear.Center), rear.Radius / UnitsPerMetre};
    Front = {toMetres(front.Center), front.Radius / UnitsPerMetre};
    Roof = toMetres(Art->Marker("Roof").Center);
    HeadLight = toMetres(Art->Marker("HeadLightPoint").Center);
    Exhaust = toMetres(Art->Marker("ExhaustPoint").Center);
    for (const Vec2 corner : Art->Marker("Collider").Polygon) {
        Outline.push_back(toMetres(corner));
        Bounds = Bounds.Union({Outline.back(), Outline.back()});
    }
}

}  // namespace velorun
