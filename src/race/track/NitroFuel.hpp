#pragma once

#include <string>

#include "engine/templates/Template.hpp"

namespace velorun {

class Car;
class IAudioManager;

/// A bottle of nitro. It comes back behind the car that took it, for those that follow.
///
/// In a template: `fill-percent`, `sound`.
class NitroFuel final : public Component {
public:
    /// Of a full tank.
    float FillPercent = 20;

    void Collect(Car& car);
    void Show();

private:
    void Read(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Node> _picture{*this, "picture"};
    Inject<IAudioManager> _audio;
    std::string _sound;
    Subscription _watch;
};

}  // namespace velorun
