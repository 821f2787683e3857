/*
 * Turns what happens in the game into analytics events. Some come from subscriptions to other
 * services, made one frame after the start; the start and finish of a race are reported by direct
 * calls. All but the finish pass through `LogEvent`, which also echoes them to the debug log.
 */
#include "core/analytics/AnalyticsManager.hpp"

#include "core/config/EnvironmentConfig.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/time/Timers.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "platform/analytics/IAnalytics.hpp"
#include "platform/device/IDevice.hpp"
#include "race/car/Car.hpp"
#include "store/IStoreManager.hpp"
#include "store/ads/IAdsManager.hpp"

namespace velorun {

void AnalyticsManager::Initialize() {
    LogEvent(IAnalytics::EventAppOpen, {});
    // By the next frame the start steps are over, so changes made while services load are not
    // reported as events.
    OnNextFrame(*this, [this] { Listen(); });
}

void AnalyticsManager::Listen() {
    _ads->RewardVideoAdCompleted().Subscribe(*this, [this](bool rewarded) {
        // A video that ended without a reward is not logged.
        if (rewarded) LogEvent(IAnalytics::EventAdImpression, "rewarded", "success");
    });
    _ads->IDFASet().Subscribe(*this, [this](const std::string& id) { LogEvent("ads", "idfa", id); });
    _store->PurchasingComplete().Subscribe(*this, [this](const PurchaseEvent& purchase) {
        LogEvent(IAnalytics::EventPurchase, "product_id", purchase.ProductId);
    });
    LogEvent("device", "id", _device->UniqueId());
    _xp->LevelUp().Subscribe(*this, [this] {
        LogEvent(IAnalytics::EventLevelUp, IAnalytics::ParameterLevel, std::to_string(_xp->Level()));
    });
    // Reports changes only; the level at the start is not sent.
    _garage->Level().SubscribeToChanges(
        *this, [this](int level) { LogEvent("garage_level", "level", std::to_string(level)); });
}

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<Param>& parameters) {
    std::vector<AnalyticsParameter> sent;
    // The echo is for the log alone. A single parameter reads `garage_level: level - 3`, and an
    // event without parameters is just its name.
    std::string echo = parameters.empty() ? name : name + ": ";
    for (const auto& [key, value] : parameters) {
        sent.push_back({key, value});
        echo += key + " - " + value + (parameters.size() > 1 ? ", " : "");
    }
    _analytics->LogEvent(name, sent);
    Log::Debug("<color=#0000ff>Analytics</color> {}", echo);
}

void AnalyticsManager::LogGameStart() {
    LogEvent(IAnalytics::EventLevelStart, IAnalytics::ParameterLevelName, LevelName());
}

void AnalyticsManager::LogGameFinish(const Car& car) {
    // Metres in endless races, racing time in the others, so scores compare only within one
    // gameplay type.
    const double score = _game->GameplayType == GameplayType::Endless ? car.Meters() : car.RacingTime;
    // Goes straight to `_analytics` because the score is a number and `Param` holds only text.
    // This event is therefore not echoed.
    _analytics->LogEvent(IAnalytics::EventLevelEnd, {{IAnalytics::ParameterLevelName, LevelName()},
                                                     {IAnalytics::ParameterScore, score},
                                                     {IAnalytics::ParameterSuccess, car.Failed ? "False" : "True"}});
}

std::string AnalyticsManager::LevelName() const {
    const bool isEndless = _game->GameplayType == GameplayType::Endless;
    // Only the configuration that fits the gameplay type is read, so the other need not be
    // selected. The type follows the name, which keeps modes apart in the reports.
    return fmt::format("{} {}",
                       isEndless ? _game->SelectedEnvironmentConfig->Name : _game->SelectedLevelConfig->AssetName,
                       EnumName(_game->GameplayType));
}

}  // namespace velorun
