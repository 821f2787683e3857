/*
 * Mirrors the nitro state of one car as a bar. The car's properties push each change through the
 * subscriptions made in Follow, and the handlers set the fill, the colours and the marker. The
 * fill handler alone starts and stops the pulse, which runs on a node of its own.
 */
#include "race/hud/NitroBar.hpp"

#include "engine/util/NumberExtensions.hpp"
#include "race/car/Car.hpp"

namespace velorun {

const ComponentType<NitroBar> NitroBarType;

namespace {

constexpr float GrowSeconds = 0.15F;
constexpr float PulseSeconds = 0.8F;
constexpr Vec2 PulseScale{1.05F, 1.3F};

}  // namespace

void NitroBar::Read(const Attributes& attributes) {
    for (const Attributes& row : attributes.Rows("look"))
        _looks[row.Required<NitroId>("nitro")] = {row.Required<Color>("color"), row.Required<Color>("color2")};
}

void NitroBar::Follow(Car& car) {
    car.CollectedNitro.Subscribe(*this, [this](float fill) { ShowFill(fill); });
    car.InjectedNitroId.Subscribe(*this, [this](NitroId kind) { ShowKind(kind); });
    car.PerfectNitroPointer.Subscribe(*this, [this](const std::optional<NitroWindow>& window) {
        window ? ShowPerfectNitroPointer(window->Start, window->End) : HidePerfectNitroPointer();
    });
}

void NitroBar::ShowFill(float fill) {
    // A growth still running would go on writing its older values over the new fill.
    _growth.Kill();
    // From 0.6, a fill of 0.2 shows at once, while 0.8 is reached over 0.15 seconds.
    if (fill <= _fillBar->Fill()) {
        _fillBar->SetFill(fill);
        StopPulse();
        return;
    }
    _growth = TweenValue(*this, _fillBar->Fill(), fill, GrowSeconds, [this](float now) { _fillBar->SetFill(now); });
    if (Approximately(fill, 1)) _growth.OnComplete(*this, [this] { StartPulse(); });
}

void NitroBar::ShowKind(NitroId kind) const {
    const auto look = _looks.find(kind);
    // A kind without a look keeps the colours set last.
    if (look == _looks.end()) return;
    _fillBar->SetColor(look->second.from);
    _fillBar->SetSecondColor(look->second.to);
}

void NitroBar::StartPulse() const {
    KillTweens(*_fullBar);
    _fullBar->SetActive(true);
    // StopPulse may cut a cycle anywhere, so each pulse starts again from full size and opacity.
    _fullBar->Scale = {1, 1};
    _fullBar->Alpha = 1;
    TweenScale(*_fullBar, PulseScale, PulseSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
    TweenFade(*_fullBar, 0, PulseSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void NitroBar::StopPulse() const {
    KillTweens(*_fullBar);
    _fullBar->SetActive(false);
}

}  // namespace velorun
