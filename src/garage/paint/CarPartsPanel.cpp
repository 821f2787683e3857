/*
 * Fills a list with buttons for the paintable parts, and maps parts to text keys. Init walks the
 * part rows in the car's colour config, skips those that the car lacks, and gives each button its
 * part id and a copy of the callback, so a click reports the id with no lookup.
 */
#include "garage/paint/CarPartsPanel.hpp"

#include <array>

#include <fmt/format.h>

#include "core/localization/EnumExtensions.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "race/car/Car.hpp"

namespace velorun {

// The enum value is the index, so the keys must stand in the order of CarPartId: value 3 gives
// "part_front_tire". There are 30 keys, and at() throws std::out_of_range for 30 and above.
std::string_view DescriptionOf(CarPartId part) {
    // clang-format off
    static constexpr std::array Keys{
        "part_body", "part_head_light", "part_brake_light", "part_front_tire", "part_rear_tire",
        "part_front_rim", "part_rear_rim", "part_front_rim", "part_rear_rim", "part_front_bumper",
        "part_rear_bumper", "part_side_skirt", "part_side_mirror", "part_door_handle", "part_front_side_light",
        "part_rear_side_light", "part_side_logo", "part_front_logo", "part_spoiler", "part_fuel_door",
        "part_spoiler_connector", "part_front_under_light", "part_rear_under_light", "part_side_metal", "part_door_lock",
        "part_exhaust", "part_door_carbon", "part_spoiler_top", "part_side_carbon", "part_side",
    };
    // clang-format on
    return Keys.at(size_t(part));
}

class CarPartButton final : public Component {
public:
    void InitPart(CarPartId id, std::function<void(CarPartId)> onClick) {
        GetNode().Id = fmt::format("part-{}", EnumName(id));
        const std::string icon = fmt::format("paint/{}", EnumName(id));
        // A part without a picture of its own falls back to the body's picture.
        _image->SetSource(Assets::Shared().Has(icon, Assets::Pictures) ? icon : "paint/Body");
        _label->SetText(GetDescription(id));
        _button->Clicked.Subscribe(*this, [id, onClick = std::move(onClick)] { onClick(id); });
    }

private:
    Child<Button> _button{*this, "."};
    Child<Picture> _image{*this, "picture"};
    Child<Label> _label{*this, "name"};
};

const ComponentType<CarPartButton> CarPartButtonType;
const ComponentType<CarPartsPanel> CarPartsPanelType;

void CarPartsPanel::Init(Car& car, const CarConfig& config, const std::function<void(CarPartId)>& onSelected) const {
    // The order of the rows in the config is also the order of the buttons.
    for (const CarPartColor& row : config.CarColorConfig.PartsColors) {
        if (car.FindPart(row.Id)) Instantiate<CarPartButton>(*_container).InitPart(row.Id, onSelected);
    }
}

}  // namespace velorun
