/*
 * Steps a 64-bit state and scrambles it into numbers, and fetches the engine's two shared
 * generators.
 */
#include "engine/base/Random.hpp"

#include "engine/Engine.hpp"

namespace velorun {

Random& Random::Shared() {
    return Engine::Current().GetRandom();
}

Random& Random::Shuffler() {
    return Engine::Current().GetShuffler();
}

std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never rounds
    // up to 1.
    return float(Next() >> 40) / (1 << 24);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits, since `max - min` can overflow an int.
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

}  // namespace velorun
