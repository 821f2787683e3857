#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorun {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A length of calendar time, to the millisecond. It may be negative.
class TimeSpan {
public:
    TimeSpan() = default;
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    std::int64_t TotalMilliseconds() const { return _milliseconds; }
    double TotalSeconds() const { return double(_milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    // The span's parts, as on a countdown: 90 minutes are 1 hour and 30 minutes.
    int Days() const { return int(_milliseconds / 86'400'000); }
    int Hours() const { return int(_milliseconds / 3'600'000 % 24); }
    int Minutes() const { return int(_milliseconds / 60'000 % 60); }
    int Seconds() const { return int(_milliseconds / 1000 % 60); }
    int Milliseconds() const { return int(_milliseconds % 1000); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return FromMilliseconds(double(_milliseconds + other._milliseconds)); }
    TimeSpan operator-(TimeSpan other) const { return FromMilliseconds(double(_milliseconds - other._milliseconds)); }

private:
    std::int64_t _milliseconds = 0;
};

/// A moment in UTC, in the years 1 to 9999; sums stop at those ends. The default is the zero date, 0001-01-01.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(double seconds);
    /// The machine's own clock. Rules of the game read the trusted clock instead.
    static DateTime SystemNow();

    // Each form is the same under every locale.
    static std::optional<DateTime> Parse(std::string_view text);      ///< 01/04/2027 12:00:00
    static std::optional<DateTime> ParseIso(std::string_view text);   ///< 2027-01-04T12:00:00Z or 2027-01-04
    static std::optional<DateTime> ParseHttp(std::string_view text);  ///< Mon, 04 Jan 2027 12:00:00 GMT
    std::string ToString() const;
    std::string ToIso() const;
    std::string ToHttp() const;

    bool IsZero() const { return _sinceZero == TimeSpan(); }
    double UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    DayOfWeek Weekday() const { return DayOfWeek((_sinceZero.Days() + 1) % 7); }
    /// The midnight that began this day.
    DateTime Date() const { return DateTime().AddDays(_sinceZero.Days()); }
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return _sinceZero - other._sinceZero; }

private:
    TimeSpan _sinceZero;
};

}  // namespace velorun
