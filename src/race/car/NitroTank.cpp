/*
 * Keeps the fill in the shared CarState as a share of the capacity, from 0 to 1, and judges two
 * taps by it. The first tap records the fill and places a window below it; the second depends on
 * where the fill has drained to by then.
 */
#include "race/car/NitroTank.hpp"

#include "core/config/CarId.hpp"
#include "engine/math/Math.hpp"
#include "engine/util/NumberExtensions.hpp"

namespace velorun {
namespace {

constexpr float SmallestCapacity = 1;

// How far below the fill the perfect window opens and closes.
constexpr float WindowOpens = 0.05F;
constexpr float WindowCloses = 0.2F;
constexpr float PointerLag = 0.038F;

// A small tank drains faster, so its shockwave is allowed a lower fill.
constexpr float SmallTank = 20;
constexpr float ShockwaveFill = 0.95F;
constexpr float SmallTankShockwaveFill = 0.9F;

}  // namespace

// The lower limit keeps the divisions by `_capacity` finite for a car with a capacity of 0.
NitroTank::NitroTank(CarState& state, float capacity)
    : _state(state), _capacity(std::max(capacity, SmallestCapacity)) {}

void NitroTank::Tap() {
    if (Fill() == 0) return;
    _state.PerfectNitroPointer.Set({});

    auto& kind = _state.InjectedNitroId;
    if (kind.Value() == NitroId::None) {
        _fillAtStart = Fill();
        kind.Set(NitroId::Regular);
        PlaceWindow();
    } else if (kind.Value() == NitroId::Regular) {
        kind.Set(KindForSecondTap());
    }

    if (kind.Value() == NitroId::Perfect) _state.PerfectNitros.Set(_state.PerfectNitros.Value() + 1);
    if (kind.Value() == NitroId::Shockwave) _state.Shockwaves.Set(_state.Shockwaves.Value() + 1);
}

NitroId NitroTank::KindForSecondTap() const {
    const float shockwaveFill = _capacity < SmallTank ? SmallTankShockwaveFill : ShockwaveFill;
    // From a full tank of 50, a second tap at 0.96 gives a shockwave, at 0.9 perfect and at 0.7
    // double. A tank of 10 gives a shockwave at 0.92, though the window holds that too, as this
    // test comes first.
    if (Approximately(_fillAtStart, 1) && Fill() >= shockwaveFill) return NitroId::Shockwave;
    return Fill() >= _window.End && Fill() <= _window.Start ? NitroId::Perfect : NitroId::Double;
}

void NitroTank::AddBottle(float amount) {
    _state.NitroBottles.Set(_state.NitroBottles.Value() + 1);
    _state.CollectedNitro.Set(Clamp01(Fill() + amount / _capacity));
    // The fill has jumped, so the window has to move up with it.
    if (_state.InjectedNitroId.Value() == NitroId::Regular) PlaceWindow();
}

void NitroTank::Drain(float amount) {
    _state.CollectedNitro.Set(Clamp01(Fill() - amount / _capacity));
}

void NitroTank::PlaceWindow() {
    _window = {std::max(Fill() - WindowOpens, 0.F), std::max(Fill() - WindowCloses, 0.F)};
    _state.PerfectNitroPointer.Set(_window);
}

void NitroTank::UpdatePointer() {
    const NitroId kind = _state.InjectedNitroId.Value();
    if (kind == NitroId::None || Fill() <= _window.End) {
        _state.PerfectNitroPointer.Set({});
    } else if (kind == NitroId::Regular && Fill() < _window.Start - PointerLag) {
        // Only the mark narrows; `_window` stays whole for the second tap. With a window of 0.75
        // to 0.6 and a fill of 0.7, the mark runs from 0.738 to 0.6.
        _state.PerfectNitroPointer.Set(NitroWindow{Fill() + PointerLag, _window.End});
    }
}

}  // namespace velorun
