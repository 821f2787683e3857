#pragma once

#include <algorithm>
#include <chrono>

#include "server/relay/RelayLimits.hpp"

namespace velorun {

/// Holds one client to a rate.
class Allowance {
public:
    explicit Allowance(Rate rate) : _rate(rate), _left(rate.Burst) {}

    /// False when there is nothing left to spend just now.
    bool Spend() {
        const auto now = std::chrono::steady_clock::now();
        _left = std::min(_rate.Burst, _left + _rate.PerSecond * std::chrono::duration<double>(now - _last).count());
        _last = now;
        if (_left < 1) return false;
        --_left;
        return true;
    }

private:
    Rate _rate;
    double _left;
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace velorun
