/*
 * Declares the rise shop's handler, whose whole state is the repository it inherits. The public
 * getters read that state directly, except GetNewItemsTime, which may first replace it.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "store/rise/IRiseStoreHandler.hpp"

namespace velorun {

class IGarageManager;
class INotificationManager;
class IPurchaseManager;
class IRewardManager;
class ITimeService;
struct StoreConfig;

class RiseStoreHandler final : public IRiseStoreHandler, public ManagerWithRepository<RiseStoreData> {
public:
    RiseStoreHandler() : ManagerWithRepository("QXRisSSSD") {}

    void Initialize() override;

    const ReactiveCommand<>& Updated() const override { return _updated; }
    const ReactiveCommand<Product>& OnPurchased() const override { return _onPurchased; }
    int MaxRefreshCount() const override;
    void Refresh() override;
    bool Purchase(int index) override;
    int GetRefreshPrice() const override;
    int GetRefreshCount() const override { return _repository.RefreshCount; }
    // The index must be below the number of items, or at throws.
    int GetItemPrice(int index) const override { return GetItems().at(size_t(index)).Price(); }
    DateTime GetNewItemsTime() override;
    // Gives the live list. Restock replaces it, so a reference to one of its cards must not be
    // kept across Updated.
    const std::vector<RiseStoreItemData>& GetItems() const override { return _repository.Items; }

private:
    void RenewIfDue();
    void Restock();
    std::vector<RiseStoreItemData> DrawCards() const;
    // Takes a card whose kind and rarity are already set, as these choose its price, and fills in
    // the currency and start price.
    RiseStoreItemData Priced(RiseStoreItemData card) const;

    Inject<StoreConfig> _config;
    Inject<IGarageManager> _garage;
    Inject<INotificationManager> _notifications;
    Inject<IPurchaseManager> _purchases;
    Inject<IRewardManager> _rewards;
    Inject<ITimeService> _time;
    ReactiveCommand<> _updated;
    ReactiveCommand<Product> _onPurchased;
};

}  // namespace velorun
