#pragma once

#include "engine/reactive/ReactiveProperty.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {

/// The kinds of pack, the player's unopened ones, and the draw.
class IPackManager {
public:
    virtual ~IPackManager() = default;

    virtual const ReactiveProperty<bool>& IsReady() const = 0;
    /// Fires after the stock of this pack has changed.
    virtual const ReactiveCommand<PackId>& Updated() const = 0;

    /// Those on sale now, by priority.
    virtual std::vector<const PackConfig*> GetStorePacks() const = 0;
    virtual const PackConfig& GetPack(PackId id) const = 0;

    /// Draws one card for each of `count` packs. It grants nothing and spends nothing.
    virtual std::vector<Product> GetPackCards(const PackConfig& pack, int count) const = 0;
    std::vector<Product> GetPackCards(PackId id, int count) const { return GetPackCards(GetPack(id), count); }

    virtual void AddPack(PackId id, int count) = 0;
    /// Takes packs out of the stock, as far as there are any.
    virtual void OpenPack(PackId id, int count) = 0;
    virtual int GetAvailablePacksCount(PackId id) const = 0;
    /// Whether another pack may be earned by video today.
    virtual bool IsAdPackAvailable() = 0;
};

}  // namespace velorun
