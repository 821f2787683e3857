#pragma once

#include "core/config/CarId.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class Car;
class IGarageManager;
struct CarConfig;

/// Shows a car, in the player's paint, as large as fits its child "space" and standing on that child's bottom edge.
class CarContainer final : public Component {
public:
    /// Takes the last car away. The new one comes on the next frame, unless yet another is asked for by then.
    void Init(const CarConfig& config);
    void Init(CarId id);
    /// Gives the car the colours that are saved now.
    void Repaint() const;

    /// The car's parts and painter are there from the frame after.
    ReactiveCommand<Car*> OnCreated;

private:
    void Update() override { Fit(); }
    bool NeedsFrames() const override { return false; }
    void Create(const CarConfig& config);
    void Fit() const;

    Child<Node> _space{*this, "space"};
    Child<Node> _container{*this, "model"};
    Inject<IGarageManager> _garageManager;
    Subscription _load;
    Handle<Car> _car;
    Rect _bodyBounds;
};

}  // namespace velorun
