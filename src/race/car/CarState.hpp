#pragma once

#include <map>
#include <optional>

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

enum class NitroId;

inline constexpr float KmhPerMetrePerSecond = 3.6F;

/// The stretch of the tank, as fills from `Start` down to `End`, in which a second tap makes a perfect nitro.
struct NitroWindow {
    float Start = 0;
    float End = 0;

    bool operator==(const NitroWindow&) const = default;
};

/// A car's live values and its counts for this race. The car's parts write them; drivers write the last two.
struct CarState {
    /// In km/h.
    ReactiveProperty<float> Speed;
    /// The tank's fill, 0..1.
    ReactiveProperty<float> CollectedNitro;
    /// What the nitro bar should mark, if anything.
    ReactiveProperty<std::optional<NitroWindow>> PerfectNitroPointer;

    /// In seconds.
    ReactiveProperty<float> AirTime;
    ReactiveProperty<float> NitroTime;

    ReactiveProperty<int> Spins;
    ReactiveProperty<int> PerfectNitros;
    ReactiveProperty<int> Shockwaves;
    ReactiveProperty<int> NitroBottles;
    /// For each number of spins, how many jumps made exactly that many.
    ReactiveProperty<std::map<int, int>> SpinsHistory;
    /// A jump has just joined `SpinsHistory`, with this many spins.
    ReactiveCommand<int> JumpRecorded;

    ReactiveProperty<NitroId> InjectedNitroId;
    /// The throttle is held.
    bool SpeedInput = false;
};

}  // namespace velorun
