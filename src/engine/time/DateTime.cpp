/*
 * Keeps a moment as a span since the start of year 1 and converts it to and from calendar parts,
 * Unix seconds and text. All the texts pass through `Write` and `Read`, and `Read` calls `Write`
 * to check its own result, so a pattern has to work in both directions.
 */
#include "engine/time/DateTime.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

namespace velorun {

namespace {

using namespace std::chrono;

constexpr sys_days ZeroDay = year(1) / January / 1;
constexpr int DayCount = (sys_days(year(10000) / January / 1) - ZeroDay).count();
// A default `sys_days` is the first of January 1970.
constexpr double UnixEpochSeconds = seconds(sys_days() - ZeroDay).count();
constexpr double LongestMilliseconds = 1e15;

constexpr const char* StoredPattern = "%m/%d/%Y %H:%M:%S";
constexpr const char* IsoPattern = "%Y-%m-%dT%H:%M:%SZ";
constexpr const char* HttpPattern = "%a, %d %b %Y %H:%M:%S GMT";

year_month_day CalendarDay(TimeSpan sinceZero) {
    return ZeroDay + days(sinceZero.Days());
}

std::string Write(DateTime moment, const char* pattern) {
    const TimeSpan time = moment.TimeOfDay();
    // `tm` counts months from 0, years from 1900 and weekdays from Sunday as 0. The weekday is
    // needed for the `%a` of the HTTP pattern.
    const std::tm parts{.tm_sec = time.Seconds(),
                        .tm_min = time.Minutes(),
                        .tm_hour = time.Hours(),
                        .tm_mday = moment.Day(),
                        .tm_mon = moment.Month() - 1,
                        .tm_year = moment.Year() - 1900,
                        .tm_wday = int(moment.Weekday())};
    // The inner call wraps the pattern in braces, so "%H" becomes "{:%H}". That text is built at
    // run time, hence `runtime`.
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", pattern)), parts);
}

std::optional<DateTime> Read(std::string_view text, const char* pattern) {
    std::istringstream stream{std::string(text)};
    // Day and month names are read in English, whatever the global locale is.
    stream.imbue(std::locale::classic());
    std::tm parts{};
    stream >> std::get_time(&parts, pattern);
    const DateTime moment(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                          parts.tm_sec);
    // Writing it back catches what the reader lets through: a cut text, a tail, the 31st of February.
    if (Write(moment, pattern) != text) return std::nullopt;
    return moment;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    TimeSpan span;
    // `clamp` would let NaN through, and `llround` has no defined result for it. Infinities end up
    // at the bounds.
    if (!std::isnan(milliseconds)) {
        span._milliseconds = std::llround(std::clamp(milliseconds, -LongestMilliseconds, LongestMilliseconds));
    }
    return span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 02/31/2024 becomes the second of
    // March, which is how `Read` notices it. The month itself must be 1 to 12.
    const sys_days date = std::chrono::year(year) / month / day;
    *this = DateTime().AddSeconds(double((date - ZeroDay + hours(hour) + minutes(minute) + seconds(second)).count()));
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime().AddSeconds(UnixEpochSeconds + seconds);
}
DateTime DateTime::SystemNow() {
    return FromUnixSeconds(duration<double>(system_clock::now().time_since_epoch()).count());
}
double DateTime::UnixSeconds() const {
    return _sinceZero.TotalSeconds() - UnixEpochSeconds;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return Read(text, StoredPattern);
}
std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    return Read(text, HttpPattern);
}
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // A date alone leaves the hours, minutes and seconds at zero, so it means midnight.
    return Read(text, text.find('T') == std::string_view::npos ? "%Y-%m-%d" : IsoPattern);
}

std::string DateTime::ToString() const {
    return Write(*this, StoredPattern);
}
std::string DateTime::ToIso() const {
    return Write(*this, IsoPattern);
}
std::string DateTime::ToHttp() const {
    return Write(*this, HttpPattern);
}

int DateTime::Year() const {
    return int(CalendarDay(_sinceZero).year());
}
int DateTime::Month() const {
    return int(unsigned(CalendarDay(_sinceZero).month()));
}
int DateTime::Day() const {
    return int(unsigned(CalendarDay(_sinceZero).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Sums stop at the start of year 1 and at the last second of 9999, which keeps the year within
    // the four digits of the patterns.
    sum._sinceZero = std::clamp(_sinceZero + span, TimeSpan(), TimeSpan::FromDays(DayCount) - TimeSpan::FromSeconds(1));
    return sum;
}

}  // namespace velorun
