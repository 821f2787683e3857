/*
 * Declares the analytics service, which listens to several injected services and sends what it
 * learns through `IAnalytics`.
 */
#pragma once

#include "core/analytics/IAnalyticsManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IAdsManager;
class IStoreManager;
class IAnalytics;
class IDevice;
class IGameManager;
class IGarageManager;
class IXpManager;

class AnalyticsManager final : public IAnalyticsManager, public Service {
public:
    using IAnalyticsManager::LogEvent;

    void Initialize() override;

    // Overriding one overload hides the others of that name, so the using declaration above keeps
    // the three-string form callable on this class.
    void LogEvent(const std::string& name, const std::vector<Param>& parameters) override;
    void LogGameStart() override;
    void LogGameFinish(const Car& car) override;

private:
    // Runs once, a frame after `Initialize`; a second call would log each event twice.
    void Listen();
    std::string LevelName() const;

    Inject<IAdsManager> _ads;
    Inject<IAnalytics> _analytics;
    Inject<IDevice> _device;
    Inject<IStoreManager> _store;
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<IXpManager> _xp;
};

}  // namespace velorun
