#include "core/clock/ConnectionManager.hpp"

#include "core/clock/ITimeService.hpp"
#include "engine/time/Timers.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/NoConnectionPopup.hpp"
#include "platform/http/INetwork.hpp"

namespace velorun {

void ConnectionManager::Initialize() {
    _available.Set(_network->IsReachable());
    if (!_available.Value()) {
        _poll = Interval(*this, 1, [this] { Poll(); });
        ShowNoConnection();
    }
    _initialized = true;
}

void ConnectionManager::ShowNoConnection() {
    if (!_popups->GetPopup<NoConnectionPopup>()) _popups->ShowPopup<NoConnectionPopup>();
}

void ConnectionManager::Poll() {
    if (!_network->IsReachable()) return;
    _available.Set(true);
    _poll.Dispose();
    if (!_time->TimeSet().Value()) _time->Synchronize();
}

}  // namespace velorun
