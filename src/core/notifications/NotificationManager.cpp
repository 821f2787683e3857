/*
 * Turns configured and server-sent notification data into scheduled platform notifications. Most
 * paths go through Replace, which cancels the pending notification with the same id and then
 * schedules the new one. At the start a launch reminder is set from the local configuration, and
 * the server's list is applied once its data is there.
 */
#include "core/notifications/NotificationManager.hpp"

#include "core/config/CarConfig.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "platform/notifications/INotifications.hpp"

namespace velorun {

namespace {

constexpr int FreePackHours = 4;
constexpr std::string_view CarNameMark = "[CarName]";

const NotificationsConfig& Config() {
    return Assets::Shared().Config<NotificationsConfig>("NotificationsConfig");
}

}  // namespace

void NotificationsConfig::Describe(Archive& archive) {
    archive.Required("LaunchNotifications", LaunchNotifications);
    archive.Required("FreePackNotification", FreePackNotification);
    archive.Required("FuelNotification", FuelNotification);
    archive.Required("RiseStoreNotification", RiseStoreNotification);
}

void NotificationManager::Initialize() {
    // Picks one launch text at random and repeats it daily, so the wording can differ from one
    // start to the next.
    Replace(ArrayExtensions::RandomElement(Config().LaunchNotifications), TimeSpan::FromDays(1), true);
    _server->Data().WhenTrue(*this, [this] {
        for (const NotificationData& remote : _server->Data().Value()->Notifications) {
            if (remote.ScheduleMinutes <= 0) continue;
            if (remote.Cancel) {
                CancelNotification(remote.Id);
            } else {
                Replace(remote, TimeSpan::FromMinutes(remote.ScheduleMinutes), remote.Repeat);
            }
        }
    });
    _notifications->RequestPermission();
}

void NotificationManager::ScheduleFreePackNotification() {
    // The delay counts from this call, so calling again restarts the four hours.
    Replace(Config().FreePackNotification, TimeSpan::FromHours(FreePackHours));
}
void NotificationManager::ScheduleRiseStoreNotification(int hours) {
    Replace(Config().RiseStoreNotification, TimeSpan::FromHours(hours));
}

void NotificationManager::ScheduleFuelNotification(const CarConfig& config) {
    // A copy, so that filling in the name leaves the shared configuration with its mark for the
    // next car.
    NotificationData data = Config().FuelNotification;
    // The search resumes after the inserted name, so a name that itself held the mark could not
    // loop for ever. In "Your [CarName]" the mark is at 5; with the name "Fox" the next search
    // starts at 8.
    for (size_t at = 0; (at = data.Title.find(CarNameMark, at)) != std::string::npos; at += config.Name.size()) {
        data.Title.replace(at, CarNameMark.size(), config.Name);
    }
    Replace(data, TimeSpan::FromMinutes(config.FuelRefillMinutes));
}

void NotificationManager::Replace(const NotificationData& data, TimeSpan delay, bool repeats) {
    CancelNotification(data.Id);
    ScheduleNotification(data.Title, data.Body, delay, data.Id, repeats);
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& body, TimeSpan delay,
                                               const std::string& id, bool repeats) {
    // The cast drops any fraction of a second: a delay of 2.9 seconds becomes 2.
    _notifications->Schedule({id, title, body, std::chrono::seconds(std::int64_t(delay.TotalSeconds())), repeats});
}

void NotificationManager::CancelNotification(const std::string& id) {
    // Data without an id has nothing to cancel, so Replace then just schedules it.
    if (!id.empty()) _notifications->Cancel(id);
}

}  // namespace velorun
