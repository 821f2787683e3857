/*
 * Runs the choice of paint: one panel picks between palette and custom colour, and the two others
 * hand the chosen Color to a callback given to Init. ColorsPanel rebuilds its buttons on each Init
 * and marks those that equal the current colour, while CustomColorPanel hooks its picker in Setup
 * and swaps the callback on each Init.
 */
#include "garage/paint/ColorPanels.hpp"

#include <algorithm>

#include "garage/IGarageManager.hpp"

namespace velorun {

namespace {

const ComponentType<OptionsPanel> OptionsPanelType;
const ComponentType<ColorButton> ColorButtonType;
const ComponentType<ColorsPanel> ColorsPanelType;
const ComponentType<CustomColorPanel> CustomColorPanelType;

constexpr float SelectedScale = 1.1F;

}  // namespace

void OptionsPanel::Init(const std::function<void(ColorType)>& onSelected) {
    _baseColorButton->Clicked.Subscribe(*this, [onSelected] { onSelected(ColorType::BaseColor); });
    _customButton->Clicked.Subscribe(*this, [onSelected] { onSelected(ColorType::Custom); });
}

void ColorButton::Init(velorun::Color color, ColorAction selected) {
    Color = color;
    _image->SetColor(color);
    _button->Clicked.Subscribe(*this, [color, selected = std::move(selected)] { selected(color); });
}

void ColorButton::SetSelected(bool selected) const {
    _selectedContainer->SetActive(selected);
    GetNode().Scale = Vec2{1, 1} * (selected ? SelectedScale : 1);
}

void ColorsPanel::Init(const CarConfig& config, CarPartId part, Color current, const ColorAction& colorSelected) {
    // The old buttons go before the lookup, so a part without a row in the config leaves an empty
    // list.
    _container->DestroyChildren();
    const CarColorConfig& paints = config.CarColorConfig;
    const auto row = std::ranges::find(paints.PartsColors, part, &CarPartColor::Id);
    if (row == paints.PartsColors.end()) return;

    std::vector<Color> colors = row->OverrideBaseColors ? row->BaseColors : paints.BaseColors;
    // The default colour goes in front: with two colours on offer the list gets three buttons, the
    // default first.
    colors.insert(colors.begin(), _garage->GetDefaultColor(config.Id, part));
    for (const Color color : colors) {
        auto& button = Instantiate<ColorButton>(*_container);
        button.GetNode().Id = "color-" + std::to_string(_container->ChildCount());
        button.Init(color, [this, colorSelected](Color chosen) {
            colorSelected(chosen);
            UpdateSelection(chosen);
        });
    }
    UpdateSelection(current);
}

void ColorsPanel::UpdateSelection(Color selected) const {
    // Matches by colour, not by button, so a custom colour outside the palette leaves none marked.
    for (const ColorButton* button : _container->GetAllInChildren<ColorButton>()) {
        button->SetSelected(button->Color == selected);
    }
}

void CustomColorPanel::Setup() {
    _colorPicker->Changed.Subscribe(*this, [this] {
        _onColorPick(_colorPicker->GetColor());
        SetColorsToImages();
    });
}

void CustomColorPanel::Init(Color color, ColorAction onColorPick) {
    _colorPicker->SetColor(color);
    _onColorPick = std::move(onColorPick);
    SetColorsToImages();
}

void CustomColorPanel::SetColorsToImages() const {
    // Full saturation and value keep this a pure hue, even when the picked colour is near black or
    // grey.
    _hImage->SetColor(Hsv{_colorPicker->GetHsv().Hue, 1, 1}.ToColor());
    _sImage->SetColor(_colorPicker->GetColor());
    _vImage->SetColor(_colorPicker->GetColor());
}

}  // namespace velorun
