/*
 * Runs a button in one of two modes, chosen by IsConfigurable: it either drives, firing its
 * commands, or can be dragged, with its new place stored at the end. Read collects the graphics to
 * recolour, and Setup resolves them, so the press handlers can use the pointers unchecked. A press
 * ends in Release, whether the finger lifts or the button is disabled.
 */
#include "race/hud/GameButton.hpp"

#include "core/preferences/IPreferencesService.hpp"
#include "core/preferences/Serialized.hpp"

namespace velorun {

const ComponentType<NitroButton> NitroButtonType;
const ComponentType<BrakeButton> BrakeButtonType;
const ComponentType<SpinCarButton> SpinCarButtonType;

void GameButton::Read(const Attributes& attributes) {
    for (const Attributes& row : attributes.Rows("pressed"))
        _pressedColors.push_back({row.Required<std::string>("target"), row.Or("color", Color::White)});
}

void GameButton::Setup() {
    for (ColorSetting& setting : _pressedColors) {
        const Node* target = GetNode().Find(setting.target);
        // A node that exists but carries no Graphic is refused like a missing one.
        setting.graphic = target ? target->Get<Graphic>() : nullptr;
        if (!setting.graphic) throw ContentError(GetNode().Id, "there is no \"" + setting.target + "\" to recolour");
        setting.normal = setting.graphic->GetColor();
    }

    // Taken before the stored place is applied, or ResetPosition would return to the player's
    // choice instead of the template's.
    _startPosition = GetNode().Position;
    const Vec3 stored = _preferences->Load<SerializableVector3>(PosSaveKey());
    // A zero vector counts as nothing stored.
    if (stored != Vec3{}) GetNode().Position = {stored.x, stored.y};
}

void GameButton::ResetPosition() {
    _preferences->Delete(PosSaveKey());
    GetNode().Position = _startPosition;
}

void GameButton::EndDrag(const PointerEvent& /*event*/) {
    if (LockDrag()) return;
    const Vec2 position = GetNode().Position;
    _preferences->Save(PosSaveKey(), SerializableVector3({position.x, position.y, 0}));
}

void GameButton::OnHover(bool hovered) {
    constexpr float HoverScale = 1.05F;
    GetNode().Scale = Vec2{1, 1} * (hovered ? HoverScale : 1);
}

void GameButton::OnPointerDown(const PointerEvent& /*event*/) {
    // The mode is fixed at the press, so a button that turns configurable while held still sends
    // its OnUp.
    _driving = !IsConfigurable;
    if (_driving) OnDown.Execute();
    for (const ColorSetting& setting : _pressedColors) setting.graphic->SetColor(setting.pressed);
}

void GameButton::OnPointerUp(const PointerEvent& /*event*/) {
    Release();
}

void GameButton::OnClick(const PointerEvent& /*event*/) {
    if (!IsConfigurable) OnClicked.Execute();
}

// Also when the HUD goes away under the finger, or a pause would leave the brake on.
void GameButton::Release() {
    if (!IsAlive()) return;
    // Cleared as it is read, so a finger lifted and then a HUD disabled give one OnUp, and a press
    // made while configurable gives none.
    if (std::exchange(_driving, false)) OnUp.Execute();
    for (const ColorSetting& setting : _pressedColors) setting.graphic->SetColor(setting.normal);
}

}  // namespace velorun
