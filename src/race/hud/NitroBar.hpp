#pragma once

#include <map>

#include "core/config/CarId.hpp"
#include "engine/ui/Panel.hpp"
#include "race/hud/CarPanel.hpp"

namespace velorun {

/// The nitro tank. It drops at once, grows smoothly and pulses when full. In a template, each
/// `<look nitro="perfect" color="..." color2="..."/>` colours the fill while that kind burns.
class NitroBar final : public CarPanel {
public:
    /// Marks the stretch of the tank from the fill `start` down to the fill `end`.
    void ShowPerfectNitroPointer(float start, float end) const { _perfectNitroPointer->SetFill(end, start); }
    void HidePerfectNitroPointer() const { _perfectNitroPointer->SetFill(0); }

private:
    struct Look {
        Color from;
        Color to;
    };

    void Read(const Attributes& attributes) override;
    void Follow(Car& car) override;
    void ShowFill(float fill);
    void ShowKind(NitroId kind) const;
    void StartPulse() const;
    void StopPulse() const;

    Child<Panel> _fillBar{*this, "fill"};
    Child<Node> _fullBar{*this, "full"};
    Child<Panel> _perfectNitroPointer{*this, "perfect"};
    std::map<NitroId, Look> _looks;
    Tween _growth;
};

}  // namespace velorun
