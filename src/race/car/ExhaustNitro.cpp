/*
 * Shows the flame, sparks and smoke that belong to the injected nitro. A change of
 * `InjectedNitroId` selects the flame and calls `Play` or `Stop`; while the flames are active,
 * `Update` makes them grow and flicker.
 */
#include "race/car/ExhaustNitro.hpp"

#include "engine/render/world/ParticleSystem.hpp"
#include "race/car/Car.hpp"

namespace velorun {
namespace {

const ComponentType<ExhaustNitro> ExhaustNitroType;

constexpr float FlareRate = 18;
constexpr Vec2 FlickerDepth{0.1F, 0.06F};
constexpr Vec2 FlickerRate{71, 53};

}  // namespace

void ExhaustNitro::Init(Car& car) {
    car.InjectedNitroId.Subscribe(*this, [this](NitroId kind) {
        // The flame nodes must bear the names of the `NitroId` values.
        for (Node* flame : _flames->Children()) flame->SetActive(flame->Id == EnumName(kind));
        kind == NitroId::None ? Stop() : Play();
    });
}

void ExhaustNitro::Play() {
    // Starting from zero makes the flame flare up afresh, even when one nitro follows another
    // directly.
    _burnTime = 0;
    _flames->Scale = {};
    _flames->SetActive(true);
    for (auto* particles : GetNode().GetAllInChildren<ParticleSystem>()) particles->Play();
}

void ExhaustNitro::Stop() {
    _flames->SetActive(false);
    for (auto* particles : GetNode().GetAllInChildren<ParticleSystem>()) particles->Stop();
}

bool ExhaustNitro::NeedsFrames() const {
    return _flames->IsActive();
}

void ExhaustNitro::Update() {
    if (!_flames->IsActive()) return;
    _burnTime += Time::Delta();
    const Vec2 flicker{std::sin(_burnTime * FlickerRate.x), std::sin(_burnTime * FlickerRate.y)};
    // The flicker keeps the width within 0.9 to 1.1 and the height within 0.94 to 1.06 of the
    // grown size.
    _flames->Scale = (Vec2{1, 1} + flicker * FlickerDepth) * Damp(FlareRate, _burnTime);
}

}  // namespace velorun
