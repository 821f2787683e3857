#pragma once

#include <cstdint>
#include <string>

namespace velorun {

inline namespace NumberExtensions {

/// "1,234,567", under every locale.
std::string FormatWithCommas(std::int64_t number);

/// "1.23M": cut, never rounded up, to three digits. A negative number is written whole.
std::string FormatWithThousandsSuffix(std::int64_t number);

/// "01:05.250": to the nearest millisecond, within the hour.
std::string FormatRaceTime(double milliseconds);

/// Equal but for the rounding of single precision.
bool Approximately(float a, float b);

}  // namespace NumberExtensions

}  // namespace velorun
