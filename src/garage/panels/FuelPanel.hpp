#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "garage/panels/RefillCountdown.hpp"

namespace velorun {

class IPopupManager;
struct CarConfig;
struct ColorsConfig;

/// A car's tank. An empty one counts down to its refill, and a tap offers to shorten the wait.
class FuelPanel final : public Component {
public:
    void Init(const CarConfig& config);
    void OpenRefillPopup() const;

private:
    void Setup() override;
    void ShowGauge(int fuel, int tank) const;
    void SetRefillTime(TimeSpan left) const;

    Child<Node> _refillingBg{*this, "refilling"};
    Child<Node> _gauge{*this, "gauge"};
    Child<Label> _label{*this, "fuel-label"};
    Child<Label> _count{*this, "fuel-count"};
    Child<Button> _button{*this, "refill-fuel"};
    Inject<IGarageManager> _garage;
    Inject<IPopupManager> _popups;
    Inject<ILocalizationManager> _texts;
    Inject<ColorsConfig> _colors;
    RefillCountdown _countdown;
    CarId _car{};
};

}  // namespace velorun
