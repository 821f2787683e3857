/*
 * Gives game code one call for logging events, and shared names so that call sites spell events
 * and parameters alike.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace velorun {

struct AnalyticsParameter {
    std::string Name;
    // Whole numbers are held as `double` too, so they are exact only up to 2^53.
    std::variant<std::string, double> Value;
};

/// A record of what happens in the game. It cannot fail.
class IAnalytics {
public:
    // The standard events.
    static constexpr const char* EventAppOpen = "app_open";
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelEnd = "level_end";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* EventPurchase = "purchase";

    // Their standard parameters.
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterLevelName = "level_name";
    static constexpr const char* ParameterScore = "score";
    static constexpr const char* ParameterSuccess = "success";

    virtual ~IAnalytics() = default;

    // Default arguments follow the static type of the caller's object, so an override has to
    // repeat this one to behave the same.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace velorun
