#include "engine/templates/Template.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/level/ICarController.hpp"

namespace velorun {
namespace {

/// Lets the streaks on its node fly while the player's car is near its top speed, and thickens them beyond it.
class SpeedLines final : public Component {
    // Shares of the top speed.
    static constexpr float Faintest = 0.8F;
    static constexpr float Strongest = 1.15F;

    void Update() override {
        const Car* car = _cars->Car();
        const bool racing = car && _game->Started().Value();
        const float strength = racing ? InverseLerp(Faintest, Strongest, car->Speed.Value() / car->TopSpeed()) : 0;
        GetNode().Alpha = strength * strength;
    }

    /// It follows the car, which moves only with frames of its own.
    bool NeedsFrames() const override { return false; }

    Inject<ICarController> _cars;
    Inject<IGameController> _game;
};

const ComponentType<SpeedLines> SpeedLinesType;

}  // namespace
}  // namespace velorun
