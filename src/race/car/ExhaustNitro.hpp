#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

class Car;

/// The flame, sparks and smoke at the exhaust while nitro is injected.
class ExhaustNitro : public Component {
public:
    /// Follows the car's nitro from now on.
    void Init(Car& car);

    void Play();
    void Stop();

private:
    void Setup() override { Stop(); }
    void Update() override;
    bool NeedsFrames() const override;

    Child<Node> _flames{*this, "flames"};
    float _burnTime = 0;
};

}  // namespace velorun
