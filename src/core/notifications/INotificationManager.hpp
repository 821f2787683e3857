#pragma once

#include <string>

#include "engine/time/DateTime.hpp"

namespace velorun {

struct CarConfig;

/// Reminders outside the game. Scheduling one replaces the pending one of its kind.
class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual void ScheduleFreePackNotification() = 0;
    virtual void ScheduleRiseStoreNotification(int hours) = 0;
    virtual void ScheduleFuelNotification(const CarConfig& config) = 0;

    virtual void ScheduleNotification(const std::string& title, const std::string& body, TimeSpan delay,
                                      const std::string& id, bool repeats) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
};

}  // namespace velorun
