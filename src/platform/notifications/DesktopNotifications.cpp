/*
 * Holds the reminders sorted by due time, so a look at the front tells whether anything is due.
 * `TakeDue` serves both the constructor, which drops what it returns, and `Poll`, which shows it.
 * Changes only set `_changed`; nothing reaches the file until `Commit` is called, so it has to
 * follow them.
 */
#include "platform/notifications/DesktopNotifications.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/Log.hpp"
#include "engine/data/Archive.hpp"
#include "platform/device/UtcClock.hpp"
#include "platform/system/Desktop.hpp"
#include "platform/system/Files.hpp"

namespace velorun {

namespace {

constexpr std::size_t MaxPending = 64;

/// Beyond any date, and far from overflowing when added up.
constexpr std::int64_t MaxSeconds = 1'000'000'000'000;

// Negative times become 0. With both parts bounded, the sum in `Schedule` is at most
// 2,000,000,000,000.
std::int64_t Bounded(std::int64_t seconds) {
    return std::clamp<std::int64_t>(seconds, 0, MaxSeconds);
}

}  // namespace

void DesktopNotifications::Entry::Describe(Archive& archive) {
    archive("Id", Id);
    archive("Title", Title);
    archive("Body", Body);
    archive("Due", Due);
    archive("Interval", Interval);
}

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const UtcClock& clock, Desktop& desktop)
    : _file(std::move(file)), _clock(clock), _desktop(desktop) {
    try {
        for (Entry& entry : FromJson<std::vector<Entry>>(ReadWholeFile(_file).value_or("[]"), _file)) {
            // Goes through `Insert`, so entries out of order or out of range are put right.
            Insert(std::move(entry));
        }
    } catch (const ContentError& error) {
        Log::Warning("The reminders start anew: {}", error.what());
    }
    while (TakeDue()) continue;
}

void DesktopNotifications::Poll() {
    while (const auto entry = TakeDue()) _desktop.Notify(entry->Title, entry->Body);
}

void DesktopNotifications::Commit() {
    // The flag is cleared even if the write fails, so the warning does not come again at every
    // call.
    if (std::exchange(_changed, false) && !WriteFileAtomically(_file, ToJson(_entries))) {
        Log::Warning("The reminders cannot be written to {}", _file.string());
    }
}

void DesktopNotifications::Schedule(const Notification& notification) {
    const auto& [id, title, body, delay, repeats] = notification;
    Cancel(id);
    // One without an id is scheduled again at every start, and must not pile up.
    std::erase_if(_entries, [&](const Entry& entry) {
        return entry.Id.empty() && notification.Id.empty() && entry.Title == notification.Title &&
               entry.Body == notification.Body;
    });
    // A repeating one with no delay gets interval 0, and so is shown once.
    Insert({id, title, body, Now() + Bounded(delay.count()), repeats ? delay.count() : 0});
}

void DesktopNotifications::Cancel(const std::string& id) {
    if (!id.empty() && std::erase_if(_entries, [&](const Entry& entry) { return entry.Id == id; }) > 0) _changed = true;
}

std::vector<Notification> DesktopNotifications::Pending() const {
    std::vector<Notification> pending;
    for (const auto& [id, title, body, due, interval] : _entries) {
        // Negative for one that fell due since the last `Poll`.
        pending.push_back({id, title, body, std::chrono::seconds(due - Now()), interval > 0});
    }
    return pending;
}

std::int64_t DesktopNotifications::Now() const {
    return Bounded(static_cast<std::int64_t>(_clock.Now().UnixSeconds()));
}

void DesktopNotifications::Insert(Entry entry) {
    entry.Due = Bounded(entry.Due);
    entry.Interval = Bounded(entry.Interval);
    // Equal times keep the order they came in. Past `MaxPending` the latest due is dropped, which
    // can be the new one.
    const auto place = std::ranges::upper_bound(_entries, entry.Due, {}, &Entry::Due);
    _entries.insert(place, std::move(entry));
    if (_entries.size() > MaxPending) _entries.pop_back();
    _changed = true;
}

std::optional<DesktopNotifications::Entry> DesktopNotifications::TakeDue() {
    const std::int64_t now = Now();
    if (_entries.empty() || _entries.front().Due > now) return std::nullopt;
    Entry entry = std::move(_entries.front());
    _entries.erase(_entries.begin());
    _changed = true;
    if (entry.Interval > 0) {
        // Jumps over missed turns to the first one after `now`. With due 100, interval 60 and now
        // 250, 150 / 60 + 1 is 3, so the next is 280.
        entry.Due += ((now - entry.Due) / entry.Interval + 1) * entry.Interval;
        Insert(entry);
    }
    return entry;
}

}  // namespace velorun
