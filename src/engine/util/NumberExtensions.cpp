#include "engine/util/NumberExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/time/DateTime.hpp"

namespace velorun {

inline namespace NumberExtensions {

std::string FormatWithCommas(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(size_t(at), 1, ',');
    return text;
}

std::string FormatWithThousandsSuffix(std::int64_t number) {
    std::int64_t lastKeptDigit = 1;
    while (number / lastKeptDigit >= 1000) lastKeptDigit *= 10;
    const auto cut = double(number - number % lastKeptDigit);
    for (const auto& [unit, suffix] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}) {
        if (cut >= unit) return fmt::format("{}{}", cut / unit, suffix);
    }
    return FormatWithCommas(number);
}

std::string FormatRaceTime(double milliseconds) {
    const TimeSpan time = TimeSpan::FromMilliseconds(milliseconds);
    return fmt::format("{:02}:{:02}.{:03}", time.Minutes(), time.Seconds(), time.Milliseconds());
}

bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace NumberExtensions

}  // namespace velorun
