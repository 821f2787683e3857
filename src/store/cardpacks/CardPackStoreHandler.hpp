/*
 * Declares the pack seller together with the small record it saves. ManagerWithRepository supplies
 * the loading and saving, and the record holds just the due time of the free pack.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/preferences/Serialized.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"

namespace velorun {

class INotificationManager;
class IPackManager;
class IPurchaseManager;
class ITimeService;

struct CardPackStoreData {
    // When the next free pack is due, not when the last one was taken.
    SerializedDateTime FreePackTime;

    void Describe(Archive& archive) { archive("FreePackTime", FreePackTime); }
};

class CardPackStoreHandler final : public ICardPackStoreHandler, public ManagerWithRepository<CardPackStoreData> {
public:
    CardPackStoreHandler() : ManagerWithRepository("QXPaStSSSD") {}

    void Initialize() override;

    const ReactiveCommand<>& Updated() const override { return _updated; }
    const ReactiveCommand<Pack>& OnOpenPack() const override { return _onOpenPack; }
    // Works out the cap at each call and leaves the saved date as it is; KeepFreePackTime is what
    // writes the result back.
    DateTime GetFreePackTime() const override;
    bool BuyPack(PackId packId, int count) override;
    void OpenHourlyPack() override;

private:
    /// Also brings back a date that a clock which ran ahead saved.
    void KeepFreePackTime();

    Inject<INotificationManager> _notifications;
    Inject<IPackManager> _packs;
    Inject<IPurchaseManager> _purchases;
    Inject<ITimeService> _time;
    // Fires at the very end of OpenHourlyPack, when the new wait is already saved. BuyPack does
    // not fire it.
    ReactiveCommand<> _updated;
    ReactiveCommand<Pack> _onOpenPack;
};

}  // namespace velorun
