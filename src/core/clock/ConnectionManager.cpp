/*
 * Tracks which requests are failing, publishes the worst trouble among them and brings up the
 * no-connection popup. Without a network at the start, the route itself is listed as failing and
 * polled until it is reachable.
 */
#include "core/clock/ConnectionManager.hpp"

#include <algorithm>

#include "core/clock/ITimeService.hpp"
#include "engine/time/Timers.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/NoConnectionPopup.hpp"
#include "platform/http/INetwork.hpp"

namespace velorun {

namespace {

constexpr const char* NetworkRoute = "a route to the server";

}  // namespace

void ConnectionManager::Initialize() {
    _available.Set(_network->IsReachable());
    if (!_available.Value()) {
        _poll = Interval(*this, 1, [this] { Poll(); });
        Failed(NetworkRoute, ServerTrouble::Unreachable);
    }
    _initialized = true;
}

void ConnectionManager::Failed(const std::string& what, ServerTrouble trouble) {
    _failing[what] = trouble;
    UpdateTrouble();
    if (!_popups->GetPopup<NoConnectionPopup>()) _popups->ShowPopup<NoConnectionPopup>();
}

void ConnectionManager::Succeeded(const std::string& what) {
    if (_failing.erase(what) > 0) UpdateTrouble();
}

void ConnectionManager::UpdateTrouble() {
    ServerTrouble worst = ServerTrouble::None;
    // Relies on the enumerators running from mildest to worst; an empty table leaves None.
    for (const auto& [what, trouble] : _failing) worst = std::max(worst, trouble);
    _trouble.Set(worst);
}

void ConnectionManager::Poll() {
    if (!_network->IsReachable()) return;
    _available.Set(true);
    // Polling ends at the first success, and nothing here sets Available back to false afterwards.
    _poll.Dispose();
    Succeeded(NetworkRoute);
    if (!_time->TimeSet().Value()) _time->Synchronize();
}

}  // namespace velorun
