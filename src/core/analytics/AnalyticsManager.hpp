#pragma once

#include "core/analytics/IAnalyticsManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IAdsManager;
class IAnalytics;
class IDevice;
class IGameManager;

class AnalyticsManager final : public IAnalyticsManager, public Service {
public:
    using IAnalyticsManager::LogEvent;

    void Initialize() override;

    void LogEvent(const std::string& name, const std::vector<Param>& parameters) override;
    void LogGameStart() override;

private:
    void Listen();
    std::string LevelName() const;

    Inject<IAdsManager> _ads;
    Inject<IAnalytics> _analytics;
    Inject<IDevice> _device;
    Inject<IGameManager> _game;
};

}  // namespace velorun
