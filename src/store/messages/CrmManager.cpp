#include "store/messages/CrmManager.hpp"

#include <algorithm>

#include "core/assets/ITextureDownloader.hpp"
#include "core/clock/ITimeService.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "core/settings/IPrivacyManager.hpp"
#include "core/web/IWebManager.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "platform/http/INetwork.hpp"
#include "store/messages/CrmPopup.hpp"

namespace velorun {

void CrmManager::Initialize() {
    Load();
    StartRoutine(*this, AwaitLaunch());
    _game->OnLobbyOpened.Subscribe(*this, [this] { RunPass(false); });
}

Routine CrmManager::AwaitLaunch() {
    co_await UntilSeen([this] {
        return _server->Data().Value() && LoadingDone && _time->TimeSet().Value() && _privacy->IsPolicyAccepted();
    });
    const ServerData& data = *_server->Data().Value();
    _showOnlyOne = data.ShowOnlyOneCrmItem;
    _pending = data.CrmList;
    RunPass(true);
}

void CrmManager::RunPass(bool fromLaunch) {
    _fromLaunch = fromLaunch;
    const auto next = std::ranges::find_if(_pending, [this](const CrmData& message) { return IsRelevant(message); });
    if (next == _pending.end()) return;
    const CrmData message = std::move(*next);
    _pending.erase(next);

    // The slash keeps a path such as "@elsewhere" from changing the host.
    const std::string url = _network->ServerUrl() + (message.ImageUrl.starts_with('/') ? "" : "/") + message.ImageUrl;
    _pictures->LoadImage(*this, url, [this, message](const SpritePtr& picture) {
        if (picture) StartRoutine(*this, Show(message, picture));
    });
}

bool CrmManager::IsRelevant(const CrmData& message) const {
    if (message.ShowOnlyOnLaunch && !_fromLaunch) return false;
    if (_garage->Level().Value() < message.RequireGarageLevel || _xp->Level() < message.RequireXpLevel) return false;
    return message.ShowType == ShowType::EveryLaunch || std::ranges::count(_repository.ShownIds, message.Id) == 0;
}

Routine CrmManager::Show(CrmData message, SpritePtr picture) {
    if (message.Delay > 0) co_await Seconds(message.Delay);
    // Never over a race, such as the one that a new player is put straight into, nor in the midst of its rewards, nor
    // ahead of what an earlier run left owed.
    co_await UntilSeen(
        [this] { return !_game->IsGameLoaded && !_popups->IsVisiblePopup() && !_pendingRewards->HasLeftOverToShow(); });

    // Owed in the frame that counts the message as shown, so that a quit while it is on screen loses nothing. However
    // it is closed, it then reveals what it owes.
    std::optional<IPendingRewards::Debt> reward;
    if (message.ShowType == ShowType::Once) {
        _repository.ShownIds.push_back(message.Id);
        Save();
        if (message.ButtonAction == ButtonAction::Reward) reward = _pendingRewards->Owe(message.Rewards());
    }
    _popups->ShowPopup<CrmPopup>([this, message, picture, reward](CrmPopup& popup) {
        popup.Init(message, picture, popup.HideThen([this, message, reward] { Enter(message, reward); }));
        popup.AfterHide.Subscribe(*this, [this, reward] {
            if (reward) _pendingRewards->Show(*reward);
            if (!_showOnlyOne) RunPass(_fromLaunch);
        });
    });
}

void CrmManager::Enter(const CrmData& message, std::optional<IPendingRewards::Debt> reward) {
    switch (message.ButtonAction) {
        case ButtonAction::Reward:
            return reward ? _pendingRewards->Show(*reward) : _pendingRewards->Give(message.Rewards());
        case ButtonAction::MoveToEvents: return OpenScreen.Execute("DailyEventsScreen");
        case ButtonAction::OpenStore: return OpenScreen.Execute("StoreScreen");
        case ButtonAction::OpenUrl: return _web->Open(message.ActionString);
        default: return;
    }
}

}  // namespace velorun
