#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace velorun {

struct Notification {
    std::string Id;  ///< May be empty: such a notification cannot be cancelled.
    std::string Title;
    std::string Body;
    std::chrono::seconds Delay{};  ///< From now, by the device's clock.
    bool Repeats = false;          ///< Again after every `Delay`.
};

/// Reminders shown outside the game's window. The schedule survives a restart.
class INotifications {
public:
    virtual ~INotifications() = default;

    /// Replaces the pending notification with the same id.
    virtual void Schedule(const Notification& notification) = 0;

    /// Does nothing when nothing is pending under the id.
    virtual void Cancel(const std::string& id) = 0;

    /// The schedule, soonest first, each `Delay` being the time left.
    virtual std::vector<Notification> Pending() const = 0;

    /// Asks the player's leave to post notifications, on a device that needs it and has not been given it.
    virtual void RequestPermission() = 0;
};

}  // namespace velorun
