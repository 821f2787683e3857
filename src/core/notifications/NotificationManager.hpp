/*
 * Declares the notification service and the configuration that supplies its texts. Game code calls
 * the schedule methods, which combine a configured text with a delay and pass the result to the
 * platform service. The class keeps no list of what is pending, so a notification can be replaced
 * or cancelled only through its id.
 */
#pragma once

#include "core/notifications/INotificationManager.hpp"
#include "core/notifications/NotificationData.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class INotifications;
class IServerManager;

struct NotificationsConfig {
    std::vector<NotificationData> LaunchNotifications;
    NotificationData FreePackNotification;
    NotificationData FuelNotification;
    NotificationData RiseStoreNotification;

    // All four entries are read as required.
    void Describe(Archive& archive);
};

class NotificationManager final : public INotificationManager, public Service {
public:
    void Initialize() override;

    void ScheduleFreePackNotification() override;
    void ScheduleRiseStoreNotification(int hours) override;
    void ScheduleFuelNotification(const CarConfig& config) override;
    void ScheduleNotification(const std::string& title, const std::string& body, TimeSpan delay, const std::string& id,
                              bool repeats) override;
    void CancelNotification(const std::string& id) override;

private:
    // Reminders are one-off unless the caller asks for repeats.
    void Replace(const NotificationData& data, TimeSpan delay, bool repeats = false);

    Inject<INotifications> _notifications;
    Inject<IServerManager> _server;
};

}  // namespace velorun
