/*
 * Turns numbers and durations into display text, splits weights into percentages and compares
 * floats. The functions keep no state and do not change their arguments.
 */
#include "engine/util/NumberExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace velorun {

inline namespace NumberExtensions {

std::string FormatWithCommas(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Stopping short of `firstDigit` keeps a comma from following the sign: -123456 becomes
    // "-123,456".
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(size_t(at), 1, ',');
    return text;
}

std::string FormatWithThousandsSuffix(std::int64_t number) {
    std::int64_t lastKeptDigit = 1;
    while (number / lastKeptDigit >= 1000) lastKeptDigit *= 10;
    // Clears all digits after the third: 1,239,999 has a `lastKeptDigit` of 10,000 and is cut to
    // 1,230,000, hence "1.23M". Negative numbers skip the loop and match no unit.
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

std::string FormatWait(TimeSpan left, const WaitUnits& units) {
    const double seconds = left.TotalSeconds();
    if (left.Days() > 0) return fmt::format("{}{} {:02}{}", left.Days(), units.Day, left.Hours(), units.Hour);
    if (seconds > 60) return fmt::format("{:02}{} {:02}{}", left.Hours(), units.Hour, left.Minutes(), units.Minute);
    // A wait that is already over shows as 0, which takes the singular word, as 1 does.
    const int whole = int(std::max(seconds, 0.0));
    return fmt::format("{} {}", whole, whole > 1 ? units.Seconds : units.Second);
}

std::vector<int> WholePercents(const std::vector<int>& weights) {
    constexpr std::int64_t Whole = 100;
    std::int64_t sum = 0;
    // Negative weights count as zero, here and in the shares below.
    for (const int weight : weights) sum += std::max(weight, 0);
    std::vector<int> percents(weights.size(), 0);
    if (sum == 0) return percents;

    std::vector<std::pair<std::int64_t, size_t>> remainders;
    std::int64_t given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // `Whole` is 64 bits wide, so the product cannot overflow an int.
        const std::int64_t scaled = std::max(weights[i], 0) * Whole;
        percents[i] = int(scaled / sum);
        given += percents[i];
        remainders.emplace_back(scaled % sum, i);
    }
    std::ranges::stable_sort(remainders, std::greater(), &std::pair<std::int64_t, size_t>::first);
    // Weights 1, 1, 1 get 33 each and the first takes the missing point: 34, 33, 33. Fewer points
    // are missing than there are remainders above zero, so the index stays in range and a zero
    // weight gains nothing.
    for (std::int64_t point = 0; point < Whole - given; ++point) ++percents[remainders[size_t(point)].second];
    return percents;
}

bool Approximately(float a, float b) {
    // The tiny floor makes two zeros equal: their relative tolerance is 0, and nothing is strictly
    // less than that.
    return std::abs(b - a) <
           std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace NumberExtensions

}  // namespace velorun
