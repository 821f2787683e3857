#pragma once

#include "race/car/CarState.hpp"

namespace velorun {

/// Fills from bottles, drains while nitro is injected, and turns the player's taps into kinds of nitro.
class NitroTank {
public:
    NitroTank(CarState& state, float capacity);

    float Capacity() const { return _capacity; }

    /// The first tap starts a regular nitro. The moment of the second makes it a shockwave, perfect or double.
    void Tap();

    /// Amounts are in the units of the capacity.
    void AddBottle(float amount);
    void Drain(float amount);

    /// Shrinks the mark on the nitro bar as the fill runs through it, and hides it afterwards.
    void UpdatePointer();

private:
    NitroId KindForSecondTap() const;
    void PlaceWindow();
    float Fill() const { return _state.CollectedNitro.Value(); }

    CarState& _state;
    float _capacity;
    float _fillAtStart = 0;
    NitroWindow _window;
};

}  // namespace velorun
