/*
 * Declares the panels and the swatch button for choosing a part's paint. They report choices
 * through callbacks, so none of them paints the car itself.
 */
#pragma once

#include <functional>
#include <vector>

#include "core/config/CarId.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ColorPicker.hpp"
#include "engine/ui/Panel.hpp"
#include "garage/paint/BasePanel.hpp"

namespace velorun {

class IGarageManager;
struct CarConfig;

using ColorAction = std::function<void(Color)>;

/// The choice between the palette and a colour of one's own.
class OptionsPanel final : public Paint::BasePanel {
public:
    void Init(const std::function<void(ColorType)>& onSelected);

private:
    Child<Button> _baseColorButton{*this, "base-colors"};
    Child<Button> _customButton{*this, "custom-color"};
};

// A single swatch of the palette. ColorsPanel compares its public colour with the chosen one and
// calls SetSelected with the result.
class ColorButton final : public Component {
public:
    // The member hides the type of the same name inside this class, so the type is written as
    // velorun::Color.
    velorun::Color Color;

    void Init(velorun::Color color, ColorAction selected);
    void SetSelected(bool selected) const;

private:
    Child<Button> _button{*this, "."};
    Child<Panel> _image{*this, "."};
    Child<Node> _selectedContainer{*this, "chosen"};
};

/// A part's palette: the colour that it came in, then the others on offer.
class ColorsPanel final : public Paint::BasePanel {
public:
    void Init(const CarConfig& config, CarPartId part, Color current, const ColorAction& colorSelected);

private:
    void UpdateSelection(Color selected) const;

    Child<Node> _container{*this, "color-list"};
    Inject<IGarageManager> _garage;
};

// Offers a free colour through a picker. The callback runs at each change that the picker reports,
// and the previews are redrawn after it.
class CustomColorPanel final : public Paint::BasePanel {
public:
    void Init(Color color, ColorAction onColorPick);

private:
    void Setup() override;
    void SetColorsToImages() const;

    Child<ColorPicker> _colorPicker{*this, "picker"};
    Child<Panel> _hImage{*this, "hue-preview"};
    Child<Panel> _sImage{*this, "saturation-preview"};
    Child<Panel> _vImage{*this, "value-preview"};
    ColorAction _onColorPick;
};

}  // namespace velorun
