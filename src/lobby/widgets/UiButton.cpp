/*
 * Adds press colours and a click sound to the engine's button. OnPointerDown recolours the label
 * and the custom targets and notes their old colours in _recolored, which OnPointerUp undoes and
 * empties. Each handler then passes the event on to Button.
 */
#include "lobby/widgets/UiButton.hpp"

#include "core/audio/IAudioManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<ButtonCustomColors> ButtonCustomColorsType;
const ComponentType<UiButton> UiButtonType;

void ButtonCustomColors::Read(const Attributes& attributes) {
    for (const Attributes& row : attributes.Rows("pressed")) {
        // A palette id wins over a plain colour, and a row with neither gives white.
        const bool byId = row.Has("palette-color");
        Colors.push_back({row.Required<std::string>("target"),
                          byId ? _colors->GetColor(row.Required<ColorsConfig::ColorId>("palette-color"))
                               : row.Or("color", Color::White)});
    }
}

void UiButton::OnPointerDown(const PointerEvent& event) {
    // A second press before the release must not record again, or it would note the pressed colour
    // as the normal one.
    if (IsInteractable() && _recolored.empty()) {
        if (const Node* label = GetNode().Find("label")) Recolor(label->Get<Label>(), Color::White);
        if (const auto* custom = GetNode().Get<ButtonCustomColors>()) {
            for (const auto& [target, color] : custom->Colors) {
                if (const Node* node = GetNode().Find(target)) Recolor(node->Get<Graphic>(), color);
            }
        }
    }
    Button::OnPointerDown(event);
}

void UiButton::Recolor(Graphic* graphic, Color color) {
    if (!graphic) return;
    _recolored.push_back({graphic, graphic->GetColor(), color});
    graphic->SetColor(color);
}

void UiButton::OnPointerUp(const PointerEvent& event) {
    // Undoing runs from last to first because the label may also be a custom target. If it went
    // from black to white and then to lime, this brings back white and then black.
    for (; !_recolored.empty(); _recolored.pop_back()) {
        // A colour that other code has set meanwhile stays.
        const auto& [graphic, normal, pressed] = _recolored.back();
        if (graphic && graphic->GetColor() == pressed) graphic->SetColor(normal);
    }
    Button::OnPointerUp(event);
}

void UiButton::OnClick(const PointerEvent& event) {
    if (IsInteractable()) _audioManager->Play(AudioId::ButtonClick);
    Button::OnClick(event);
}

}  // namespace velorun
