#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

class LayeredRenderer;
class Renderer;
class TextRenderer;
struct CarShape;
enum class CarPartId;

/// What is drawn of a car: its paintwork with the wheels' layers on the wheels, its head light and its name tag.
class CarLook : public Component {
public:
    CarLook();

    void Fit(const CarShape& shape);

    bool HasPart(CarPartId part) const;
    /// A part that the car lacks is passed over.
    void Tint(CarPartId part, Color color);
    Color TintOf(CarPartId part) const;

    void EnableHeadLight(bool on);
    void SetHeadLightColor(Color color);
    void ShowName(std::string_view name);

    /// Brings the whole car forward by this many cars.
    void AddSortingOrder(int order);

private:
    void MountWheel(const std::string& side, Node& wheel);

    Child<LayeredRenderer> _paintwork;
    Child<Node> _rearWheel;
    Child<Node> _frontWheel;
    Child<Node> _exhaust;
    Child<Node> _lamp;
    Child<TextRenderer> _name;
};

}  // namespace velorun
