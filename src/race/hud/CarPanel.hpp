#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

class Car;
class ICarController;

/// Base of a piece of the HUD that follows the player's car, which may come later than the HUD does.
class CarPanel : public Component {
protected:
    /// Once, when the panel has been shown and the car exists.
    virtual void Follow(Car& /*car*/) {}
    /// Null until there is one.
    Car* PlayerCar() const;

    void Prepare() override;

private:
    Inject<ICarController> _cars;
};

}  // namespace velorun
