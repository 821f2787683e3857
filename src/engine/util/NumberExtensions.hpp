#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/DateTime.hpp"

namespace velorun {

inline namespace NumberExtensions {

/// "1,234,567", under every locale.
std::string FormatWithCommas(std::int64_t number);

/// "1.23M": cut, never rounded up, to three digits. A negative number is written whole.
std::string FormatWithThousandsSuffix(std::int64_t number);

/// "01:05.250": to the nearest millisecond, within the hour.
std::string FormatRaceTime(double milliseconds);

/// The words of a wait, already translated.
struct WaitUnits {
    std::string Day;
    std::string Hour;
    std::string Minute;
    std::string Second;
    std::string Seconds;
};

/// "1D 04H" from a day on, "02H 30MIN" from a minute on, then "45 Seconds". Nothing of a wait is dropped.
std::string FormatWait(TimeSpan left, const WaitUnits& units);

/// Each weight's share of their sum in whole per cent, rounded so that the shares add up to 100: the points left over
/// by cutting go to the largest remainders, the earlier of equal ones first. All zero when the sum is.
std::vector<int> WholePercents(const std::vector<int>& weights);

/// Equal but for the rounding of single precision.
bool Approximately(float a, float b);

}  // namespace NumberExtensions

}  // namespace velorun
