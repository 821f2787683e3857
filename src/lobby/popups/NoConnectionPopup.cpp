#include "lobby/popups/NoConnectionPopup.hpp"

#include "core/flow/IGameManager.hpp"
#include "platform/http/INetwork.hpp"

namespace velorun {

const ComponentType<NoConnectionPopup> NoConnectionPopupType;

void NoConnectionPopup::Prepare() {
    // With a route but no server it would come and go within a frame, and the player would never learn what is wrong.
    constexpr float ReadingSeconds = 1.5F;
    BasePopup::Prepare();
    SecondsTimerNoTimeScale(*this, ReadingSeconds, [this] {
        OnceWhen(
            *this, [this] { return _network->IsReachable(); }, HideThen([this] { _game->LoadLoading(); }));
    });
}

}  // namespace velorun
