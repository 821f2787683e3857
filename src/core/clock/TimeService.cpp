#include "core/clock/TimeService.hpp"

#include "core/clock/IConnectionManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/time/Timers.hpp"
#include "platform/device/IDevice.hpp"
#include "platform/http/IHttpClient.hpp"
#include "platform/http/INetwork.hpp"

namespace velorun {

namespace {

constexpr int StatusOk = 200;
constexpr const char* ClockRequest = "the clock";

}  // namespace

void TimeService::Initialize() {
    Load();
    OnceWhen(
        *this, [this] { return _connection->Initialized(); }, [this] { Synchronize(); });
}

DateTime TimeService::Time() const {
    return _timeSet.Value() ? _setTo.AddSeconds(std::floor(velorun::Time::RealNow() - _setAt)) : DateTime();
}

void TimeService::Synchronize() {
    _pass.EndJobs();
    // The configuration is asked for because it is a file that every server of the game has.
    HttpRequest request{.Url = _network->ServerUrl() + "/qx_config.json",
                        .Headers = {{"Accept", "text/html, application/xhtml+xml, */*"},
                                    {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
                                    {"Content-Type", "application/x-www-form-urlencoded"},
                                    {"Cache-Control", "no-cache, no-store"}}};
    _http->Send(_pass, std::move(request), [this](const HttpResponse& response) { Receive(response); });
}

void TimeService::Receive(const HttpResponse& response) {
    const auto date = response.Status == StatusOk ? DateTime::ParseHttp(response.Header("date")) : std::nullopt;
    if (date) return Set(*date);

    if (!response.Succeeded() || response.Status == StatusOk) {
        SecondsTimer(_pass, IConnectionManager::RetrySeconds, [this] { Synchronize(); });
    }
    if (_timeSet.Value()) return;
    // With a route to the server the device's clock will do until the server answers. Without one, nothing will.
    if (_connection->Available().Value()) return Set(_device->UtcNow());
    _connection->Failed(ClockRequest, ServerTrouble::Unreachable);
}

void TimeService::Set(DateTime now) {
    Log::Debug("the clock is set to {}", now.ToString());
    _setTo = DateTime::FromUnixSeconds(std::floor(now.UnixSeconds()));
    _setAt = velorun::Time::RealNow();
    // Also when a clock that ran ahead set it: the game cannot have been installed later than now.
    if (InstallDate().IsZero() || InstallDate() > _setTo) {
        _repository.Value = _setTo;
        Save();
    }
    if (_timeSet.Value()) return _corrected.Execute();
    _timeSet.Set(true);
    _connection->Succeeded(ClockRequest);
}

}  // namespace velorun
