/*
 * Works out whether a rule is open at a given date and, if so, when it closes. OpenUntil answers
 * both at once: an empty result means closed, and a date is the closing time. Calendar rules need
 * only the date passed in, while the rules on installation, cars and levels also read injected
 * services. The car and level rules first find the day of the event and then share OpenSince.
 */
#include "core/availability/AvailabilityData.hpp"

#include "core/clock/ITimeService.hpp"
#include "engine/data/Archive.hpp"
#include "engine/inject/Inject.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/xp/IXpManager.hpp"

namespace velorun {

namespace {

constexpr int DaysOfForever = 1000;

// Both arguments are evaluated before the call, so `end` must be computable even when `open` is
// false. That is why callers check a pointer before they come here.
std::optional<DateTime> If(bool open, DateTime end) {
    return open ? std::optional(end) : std::nullopt;
}

std::optional<DateTime> DayCarWasUnlocked(CarId id) {
    const Inventory::Car* car = Inject<IInventoryManager>()->GetCarData(id);
    return car ? If(car->IsUnlocked(), car->UnlockDateTime.Value.Date()) : std::nullopt;
}

std::optional<DateTime> DayLevelWasReached(int level) {
    const Inject<IXpManager> xp;
    const auto entry = std::ranges::find(xp->Levels(), level, &XpData::LevelData::Level);
    // Level 1 has no entry: it was reached with the first start.
    return If(xp->Level() >= level,
              entry == xp->Levels().end() ? Inject<ITimeService>()->InstallDate().Date() : entry->DateTime.Value);
}

}  // namespace

std::optional<DateTime> AvailabilityData::OpenUntil(DateTime date) const {
    const DateTime today = date.Date();
    switch (Type) {
        case AvailableType::EveryDay: return today.AddDays(1);
        case AvailableType::DaysList:
            // The first listed entry that covers the date decides the end, even if a later one
            // that overlaps it runs longer.
            for (const AvailableDate& entry : AvailableDates) {
                if (entry.IsAvailable(date)) return entry.End();
            }
            return std::nullopt;
        case AvailableType::EveryDayOfWeek: {
            // Days since the rule's weekday last came round, from 0 to 6; adding 7 keeps the
            // remainder from going negative. With weekday 1 today and 5 in the rule this is (1 - 5
            // + 7) % 7 = 3, so a window of 4 days closes at the next midnight.
            const int since = (int(date.Weekday()) - int(DayOfWeek) + 7) % 7;
            return If(since == 0 || since < AvailableDays, today.AddDays(AvailableDays - since));
        }
        case AvailableType::EveryDayOfMonth: {
            const int since = date.Day() - DayOfMonth;
            // December carries into the next year: 12 / 12 adds 1 and 12 % 12 + 1 gives January.
            const DateTime nextMonth(date.Year() + date.Month() / 12, date.Month() % 12 + 1, 1);
            // The window is cut at the end of the month, because `since` starts afresh in the next
            // one. A rule for day 30 with 5 days closes when the 1st begins.
            return If(since >= 0 && since < AvailableDays, std::min(today.AddDays(AvailableDays - since), nextMonth));
        }
        case AvailableType::EveryDayOfYear:
            return If((today - DateTime(date.Year(), 1, 1)).Days() + 1 == DayOfYear, today.AddDays(1));
        case AvailableType::ConcreteDate: {
            const AvailableDate window{DayOfMonth, Month, Year, AvailableDays};
            return If(window.IsAvailable(date), window.End());
        }
        case AvailableType::DaysAfterInstall: {
            // Keeps the install's time of day. Installed on the 1st at 15:00, with a delay of 2
            // and a length of 3, it is open from the 3rd to the 6th, at 15:00 both times.
            const DateTime start = Inject<ITimeService>()->InstallDate().AddDays(DelayDays);
            return If(date > start && date < start.AddDays(AvailableDays), start.AddDays(AvailableDays));
        }
        case AvailableType::DaysOfWeek: return If(std::ranges::count(DaysOfWeek, date.Weekday()) > 0, today.AddDays(1));
        case AvailableType::OnceCarIsAvailable: return OpenSince(DayCarWasUnlocked(CarId), date);
        case AvailableType::ExperienceLevel: return OpenSince(DayLevelWasReached(Value), date);
        case AvailableType::UntilAllCompleted:
        case AvailableType::GarageLevel: break;
    }
    // A zero date rather than an empty result, so IsAvailable is true while GetEndTime reports no
    // end.
    return DateTime();
}

std::optional<DateTime> AvailabilityData::OpenSince(std::optional<DateTime> reached, DateTime date) const {
    if (!reached) return std::nullopt;
    // A day that a clock which ran ahead saved counts as today, so the window is never longer than its days.
    const DateTime since = std::min(*reached, date.Date());
    // With 0 days the end is counted from the date asked about, so it keeps moving ahead and the
    // rule never closes.
    const DateTime end = AvailableDays == 0 ? date.AddDays(DaysOfForever) : since.AddDays(AvailableDays);
    return If(date < end, end);
}

void AvailableDate::Describe(Archive& archive) {
    archive.Within("Day", Day, 1, 31);
    archive.Within("Month", Month, 1, 12);
    archive.Within("Year", Year, 1, 9999);
    archive.Count("AvailableDays", AvailableDays);
}

void AvailabilityData::Describe(Archive& archive) {
    archive("Type", Type);
    archive("DayOfWeek", DayOfWeek);
    archive.Within("DayOfMonth", DayOfMonth, 0, 31);
    archive.Within("DayOfYear", DayOfYear, 0, 366);
    archive.Within("Month", Month, 0, 12);
    archive.Within("Year", Year, 0, 9999);
    archive.Count("AvailableDays", AvailableDays);
    archive.Count("DelayDays", DelayDays);
    archive("Value", Value);
    archive("CarId", CarId);
    archive("AvailableDates", AvailableDates);
    archive("DaysOfWeek", DaysOfWeek);
}

}  // namespace velorun
