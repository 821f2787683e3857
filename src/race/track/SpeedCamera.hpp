#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

class Collider;

/// Stops any car that passes it too fast. In a template: `max-speed`.
class SpeedCamera final : public Component {
public:
    /// In km/h: what the signs say.
    static constexpr int UsualLimit = 160;

    SpeedCamera();

    int MaxSpeed = UsualLimit;

private:
    void Read(const Attributes& attributes) override;
    void Setup() override;

    Child<Collider> _trigger;
    Child<Node> _flash;
};

}  // namespace velorun
