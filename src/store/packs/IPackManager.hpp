#pragma once

#include "core/products/IPendingRewards.hpp"
#include "engine/reactive/ReactiveProperty.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {

/// An entry of a pack's draw, and how many times it lies in the pool.
struct PoolEntry {
    Product Card;
    int Weight = 0;
    bool Featured = false;
};

/// The kinds of pack, the player's unopened ones, and the draw.
class IPackManager {
public:
    /// More packs than this stay in the stock for another time, rather than make a row of cards that never ends.
    static constexpr int MostPacksAtOnce = 100;

    virtual ~IPackManager() = default;

    virtual const ReactiveProperty<bool>& IsReady() const = 0;
    /// Fires after the stock of this pack has changed.
    virtual const ReactiveCommand<PackId>& Updated() const = 0;

    /// Those on sale now, by priority.
    virtual std::vector<const PackConfig*> GetStorePacks() const = 0;
    /// Those on sale now and those of which the player holds some unopened, by priority: a pack paid for or earned
    /// can always be opened, also once its sale is over.
    virtual std::vector<const PackConfig*> GetStoreOrOwnedPacks() const = 0;
    virtual const PackConfig& GetPack(PackId id) const = 0;

    /// What one card is drawn from now, at the player's garage level. Entries of no weight are left out.
    virtual std::vector<PoolEntry> GetDrawPool(const PackConfig& pack) const = 0;
    /// Draws one card for each of `count` packs. It grants nothing and spends nothing.
    virtual std::vector<Product> GetPackCards(const PackConfig& pack, int count) const = 0;
    std::vector<Product> GetPackCards(PackId id, int count) const { return GetPackCards(GetPack(id), count); }

    virtual void AddPack(PackId id, int count) = 0;
    /// Takes packs out of the stock, as far as there are any.
    virtual void OpenPack(PackId id, int count) = 0;
    /// Takes up to `count` packs out of the stock, draws their cards together and owes them to the player, so a
    /// reveal cut short shows the same cards at the next start.
    virtual IPendingRewards::Debt OweCards(const PackConfig& pack, int count) = 0;
    virtual int GetAvailablePacksCount(PackId id) const = 0;
    /// Whether another pack may be earned by video today.
    virtual bool IsAdPackAvailable() = 0;
    /// Puts a pack for a video in the stock, and counts it against the day's allowance.
    virtual void EarnAdPack() = 0;
};

}  // namespace velorun
