/*
 * Declares the manager that shows server messages one after another. AwaitLaunch fills the pending
 * list and starts the first pass, and each return to the lobby starts another. A pass takes one
 * message out of the list, fetches its picture and hands both to Show, and closing the popup may
 * start the next pass.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/products/IPendingRewards.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/time/Routine.hpp"
#include "store/messages/CrmData.hpp"
#include "store/messages/ICrmManager.hpp"

namespace velorun {

class IGameManager;
class IGarageManager;
class INetwork;
class IPopupManager;
class IPrivacyManager;
class IServerManager;
class ITextureDownloader;
class ITimeService;
class IWebManager;
class IXpManager;

struct CrmRepository {
    // Ids of messages of type Once, added when they are shown. Those of type EveryLaunch are not
    // recorded.
    std::vector<std::string> ShownIds;

    void Describe(Archive& archive) { archive("ShownIds", ShownIds); }
};

class CrmManager final : public ICrmManager, public ManagerWithRepository<CrmRepository> {
public:
    CrmManager() : ManagerWithRepository("QXCllsadrRMMMsak") {}

    void Initialize() override;

private:
    Routine AwaitLaunch();
    /// Fetches and then shows the first pending message that applies.
    void RunPass(bool fromLaunch);
    bool IsRelevant(const CrmData& message) const;
    // Takes its arguments by value because the routine waits across frames, when a caller's
    // references could be gone.
    Routine Show(CrmData message, SpritePtr picture);
    // An empty reward means that nothing was recorded as owed beforehand, so a Reward button
    // grants the goods on the spot.
    void Enter(const CrmData& message, std::optional<IPendingRewards::Debt> reward);

    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<INetwork> _network;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IPopupManager> _popups;
    Inject<IPrivacyManager> _privacy;
    Inject<IServerManager> _server;
    Inject<ITextureDownloader> _pictures;
    Inject<ITimeService> _time;
    Inject<IWebManager> _web;
    Inject<IXpManager> _xp;
    /// Not yet handled in this run.
    std::vector<CrmData> _pending;
    // Kept for the passes that follow a closed popup, so messages marked ShowOnlyOnLaunch stay
    // eligible throughout the launch chain.
    bool _fromLaunch = false;
    // Stops a closed popup from starting the next pass; a return to the lobby still does.
    bool _showOnlyOne = false;
};

}  // namespace velorun
