#pragma once

#include "engine/ui/Label.hpp"
#include "garage/paint/CarPartsPanel.hpp"
#include "garage/paint/ColorPanels.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "lobby/widgets/CarContainer.hpp"

namespace velorun {

class IInventoryManager;
class ILobbyController;

/// Paints a car, part by part. Every colour that is touched is saved at once; Back steps out through the panels.
class PaintScreen final : public BaseScreen {
public:
    struct Settings {
        const velorun::CarConfig* CarConfig = nullptr;
    };

    void Init(const std::any& parameters) override;

private:
    void OnEnable() override;
    /// What Back does from now on. With no action it leaves the screen.
    void SetStepBack(Action action);

    void OpenParts();
    void OpenOptions(CarPartId part);
    void OpenColor(ColorType type);
    /// Slides the panel that is up away, and then this one in.
    void Present(Paint::BasePanel& panel);

    Color CurrentColor() const;

    Child<CarContainer> _carContainer{*this, "stage"};
    Child<Label> _carName{*this, "car-name"};
    Child<Label> _partName{*this, "part-name"};
    Child<CarPartsPanel> _partsPanel{*this, "parts"};
    Child<OptionsPanel> _optionsPanel{*this, "options"};
    Child<ColorsPanel> _colorsPanel{*this, "palette"};
    Child<CustomColorPanel> _customColorPanel{*this, "mixer"};
    Inject<IInventoryManager> _inventory;
    Inject<IGarageManager> _garage;
    Inject<ILobbyController> _lobby;
    Settings _settings;
    Action _stepBack;
    CarPartId _selectedPart{};
    Paint::BasePanel* _shownPanel = nullptr;
};

}  // namespace velorun
