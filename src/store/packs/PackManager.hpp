/*
 * Declares the keeper of the player's packs: a saved inventory, the queries that popups make about
 * configs, odds and stock, and the calls that add, open or owe packs. A popup reads a config and a
 * count here, refreshes on `Updated`, and turns packs into a debt of cards that is then paid out
 * one by one.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/preferences/Serialized.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

class IGarageManager;
class ITimeService;

struct PackInventory {
    /// Earned by video on the day of the last one. (Once they were counted as they were opened.)
    int CountOfOpenedAdPacks = 0;
    SerializedDateTime LastAdPackOpenDateTime;
    std::map<PackId, int> Packs;

    void Describe(Archive& archive);
};

class PackManager final : public IPackManager, public ManagerWithRepository<PackInventory> {
public:
    PackManager() : ManagerWithRepository("XGJvqUtC") {}

    void Initialize() override;

    const ReactiveProperty<bool>& IsReady() const override { return _ready; }
    const ReactiveCommand<PackId>& Updated() const override { return _updated; }
    // `PackBuyPopup` looks for its config in this list by address, so the list and `GetPack` must
    // hand out the same objects, not copies.
    std::vector<const PackConfig*> GetStorePacks() const override;
    std::vector<const PackConfig*> GetStoreOrOwnedPacks() const override;
    const PackConfig& GetPack(PackId id) const override;
    std::vector<PoolEntry> GetDrawPool(const PackConfig& pack) const override;
    std::vector<Product> GetPackCards(const PackConfig& pack, int count) const override;
    void AddPack(PackId id, int count) override;
    void OpenPack(PackId id, int count) override;
    IPendingRewards::Debt OweCards(const PackConfig& pack, int count) override;
    int GetAvailablePacksCount(PackId id) const override;
    // Not const, unlike the count above, so do not assume that asking leaves the manager
    // unchanged. `PackBuyPopup` asks this before each `EarnAdPack`.
    bool IsAdPackAvailable() override;
    void EarnAdPack() override;

private:
    void AddOrdinaryEntries(const PackConfig& pack, std::vector<PoolEntry>& pool) const;

    Inject<IGarageManager> _garage;
    Inject<IPendingRewards> _pending;
    Inject<ITimeService> _time;
    std::vector<const PackConfig*> _configs;
    ReactiveProperty<bool> _ready;
    ReactiveCommand<PackId> _updated;
};

}  // namespace velorun
