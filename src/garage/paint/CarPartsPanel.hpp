#pragma once

#include <functional>
#include <string_view>

#include "core/config/CarId.hpp"
#include "garage/paint/BasePanel.hpp"

namespace velorun {

class Car;
struct CarConfig;

/// The key of a part's name.
std::string_view DescriptionOf(CarPartId part);

/// A button for each part that the car has and that may be painted.
class CarPartsPanel final : public Paint::BasePanel {
public:
    void Init(Car& car, const CarConfig& config, const std::function<void(CarPartId)>& onSelected) const;

private:
    Child<Node> _container{*this, "part-list"};
};

}  // namespace velorun
