#pragma once

#include <optional>
#include <vector>

#include "core/config/CarId.hpp"
#include "engine/time/DateTime.hpp"

namespace velorun {

class Archive;

// clang-format off
enum class AvailableType {
    EveryDay, DaysList, EveryDayOfWeek, EveryDayOfMonth, EveryDayOfYear, ConcreteDate, DaysAfterInstall,
    UntilAllCompleted, DaysOfWeek, OnceCarIsAvailable, ExperienceLevel, GarageLevel,
};
// clang-format on

/// Open for some days from just after its midnight.
struct AvailableDate {
    int Day = 1;
    int Month = 1;
    int Year = 1;
    int AvailableDays = 1;

    bool IsAvailable(DateTime date) const { return date > DateTime(Year, Month, Day) && date < End(); }
    DateTime End() const { return DateTime(Year, Month, Day).AddDays(AvailableDays); }
    void Describe(Archive& archive);
};

/// When an offer, a pack or an event is open. Which fields count depends on `Type`.
struct AvailabilityData {
    AvailableType Type = AvailableType::EveryDay;
    velorun::DayOfWeek DayOfWeek = DayOfWeek::Sunday;
    int DayOfMonth = 0;
    int DayOfYear = 0;
    int Month = 0;
    int Year = 0;
    /// For the rules of progress, 0 means for good.
    int AvailableDays = 1;
    int DelayDays = 0;
    /// The experience level.
    int Value = 0;
    velorun::CarId CarId = CarId::Camry;
    std::vector<AvailableDate> AvailableDates;
    std::vector<velorun::DayOfWeek> DaysOfWeek;

    bool IsAvailable(DateTime date) const { return OpenUntil(date).has_value(); }
    /// The zero date when it is closed, or has no end.
    DateTime GetEndTime(DateTime date) const { return OpenUntil(date).value_or(DateTime()); }

    void Describe(Archive& archive);

private:
    std::optional<DateTime> OpenUntil(DateTime date) const;
    /// For a rule that opened on the day `reached`, or not yet.
    std::optional<DateTime> OpenSince(std::optional<DateTime> reached, DateTime date) const;
};

}  // namespace velorun
