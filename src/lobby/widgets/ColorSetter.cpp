/*
 * Colours a node from the shared palette. Read takes the ids from the template, and Prepare paints
 * once, then subscribes to the key and to the button. All of them go through Paint, which looks
 * the colour up anew each time.
 */
#include "engine/input/Input.hpp"
#include "engine/render/world/Renderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

/// Paints its node's graphic from the palette: `palette="BrandColor"`, and on a button also `palette-pressed`.
/// The C key paints again.
class ColorSetter final : public Component {
    void Read(const Attributes& attributes) override {
        attributes("palette", _colorId);
        attributes("palette-pressed", _clickColorId);
        attributes("palette-ignore", _ignore);
    }

    void Prepare() override {
        // An ignored node is neither painted nor subscribed to anything.
        if (_ignore) return;
        Paint(_colorId);
        InputExtensions::WhenUp(*this, Key::C, [this] { Paint(_colorId); });
        if (const auto* button = GetNode().Get<Button>(); button && _clickColorId) {
            button->Pressed.Subscribe(*this, [this] { Paint(*_clickColorId); });
            button->Released.Subscribe(*this, [this] { Paint(_colorId); });
        }
    }

    void Paint(ColorsConfig::ColorId id) const {
        const Color color = _colorsConfig->GetColor(id);
        // The alpha already there is kept, so a graphic faded to 0.5 changes its hue and stays at
        // 0.5.
        if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetColor(color.WithAlpha(graphic->GetColor().a));
        if (auto* sprite = GetNode().Get<Renderer>()) sprite->Tint = color.WithAlpha(sprite->Tint.a);
    }

    Inject<ColorsConfig> _colorsConfig;
    ColorsConfig::ColorId _colorId = ColorsConfig::ColorId::BrandColor;
    std::optional<ColorsConfig::ColorId> _clickColorId;
    bool _ignore = false;
};

const ComponentType<ColorSetter> ColorSetterType("palette");

}  // namespace velorun
