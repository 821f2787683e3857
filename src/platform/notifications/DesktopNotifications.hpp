#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/notifications/INotifications.hpp"

namespace velorun {

class Archive;
class Desktop;
class UtcClock;

/// Keeps the schedule in a file. What falls due while the game runs goes to the desktop's notifier; what fell due while
/// it was closed is passed over.
class DesktopNotifications final : public INotifications {
public:
    DesktopNotifications(std::filesystem::path file, const UtcClock& clock, Desktop& desktop);

    /// Shows what is due.
    void Poll();

    /// Stores the schedule if it has changed.
    void Commit();

    void Schedule(const Notification& notification) override;
    void Cancel(const std::string& id) override;
    std::vector<Notification> Pending() const override;

    /// A desktop asks for none.
    void RequestPermission() override {}

private:
    struct Entry {
        std::string Id;
        std::string Title;
        std::string Body;
        std::int64_t Due = 0;       ///< Unix seconds.
        std::int64_t Interval = 0;  ///< Seconds, or 0 for once.

        void Describe(Archive& archive);
    };

    std::int64_t Now() const;
    void Insert(Entry entry);

    /// Takes the soonest entry off the schedule if it is due, and puts it back for its next turn if it repeats.
    std::optional<Entry> TakeDue();

    std::filesystem::path _file;
    const UtcClock& _clock;
    Desktop& _desktop;
    std::vector<Entry> _entries;  // Soonest first.
    bool _changed = false;
};

}  // namespace velorun
