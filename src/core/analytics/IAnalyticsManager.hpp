/*
 * The interface through which the game reports events, as a name with text parameters, and the
 * start and finish of races.
 */
#pragma once

#include <string>
#include <vector>

namespace velorun {

class Car;

class IAnalyticsManager {
public:
    struct Param {
        std::string Name;
        std::string Value;
    };

    virtual ~IAnalyticsManager() = default;

    virtual void LogEvent(const std::string& name, const std::vector<Param>& parameters = {}) = 0;
    // Wraps the pair in a list and calls the virtual overload, so implementations override only
    // that one.
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
        LogEvent(name, {Param{parameterName, parameterValue}});
    }

    virtual void LogGameStart() = 0;
    virtual void LogGameFinish(const Car& car) = 0;
};

}  // namespace velorun
