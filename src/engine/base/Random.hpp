#pragma once

#include <cstdint>

namespace velorun {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The running engine's generator, which everything that affects the game draws from.
    static Random& Shared();

    /// The running engine's second generator, for shuffles.
    static Random& Shuffler();

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    /// In [min, max), or `min` when the range is empty.
    int Range(int min, int max);
    /// Between `min` and `max`.
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t _state;
};

}  // namespace velorun
