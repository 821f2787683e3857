#pragma once

#include <string_view>

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/ui/Label.hpp"
#include "race/track/MapMarker.hpp"

namespace velorun {

/// The warning of the next hazard. It blinks as the car closes in, and faster just before it.
class ComingMarker final : public Component {
public:
    /// A hazard has become the one warned of.
    ReactiveCommand<> OnShow;
    /// Once in each warning, when it starts to blink.
    ReactiveCommand<> OnBlinking;

    /// Null when nothing is warned of.
    const MapMarker* Current() const { return _current.Get(); }

    /// Does nothing for a car.
    void ShowMarker(MapMarker& marker, std::string_view iconTemplate);
    void UpdateDistance(float distance);
    void Hide();

private:
    enum class Blink { None, Slow, Fast };

    void SetBlink(Blink blink);

    Child<Node> _warningImage{*this, "alarm"};
    Child<Node> _markersContainer{*this, "hazard"};
    Child<Label> _distanceText{*this, "hazard-distance"};
    Handle<MapMarker> _current;
    Blink _blink = Blink::None;
};

}  // namespace velorun
