#pragma once

#include "engine/ui/Control.hpp"
#include "engine/ui/Panel.hpp"

namespace velorun {

/// A value chosen along the width of its child "track", which holds the "handle" and, if wanted, a "fill".
class Slider final : public Control, public DragHandler {
public:
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    float Value() const { return _value; }
    /// Clamps to the range, and fires `Changed` when the value changes.
    void SetValue(float value);

    ReactiveCommand<float> Changed;

    void OnPointerDown(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;

private:
    void Read(const Attributes& attributes) override;
    void Setup() override { Show(); }
    void Show() const;

    Child<Node> _track{*this, "track"};
    Child<Node> _handle{*this, "handle"};
    OptionalChild<Panel> _fill{*this, "fill"};
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _whole = false;
};

}  // namespace velorun
