#pragma once

#include "core/products/Product.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/time/DateTime.hpp"

namespace velorun {

/// Sells card packs for tokens, and hands out the free one. Only once the clock is set.
class ICardPackStoreHandler {
public:
    virtual ~ICardPackStoreHandler() = default;

    /// The free pack was taken.
    virtual const ReactiveCommand<>& Updated() const = 0;
    /// Every successful `BuyPack`, and every free pack taken.
    virtual const ReactiveCommand<Pack>& OnOpenPack() const = 0;

    virtual DateTime GetFreePackTime() const = 0;
    /// True when `count` packs are in stock for the caller to open. They cost nothing if they already were.
    virtual bool BuyPack(PackId packId, int count) = 0;
    /// Puts the free pack in stock, if it is due.
    virtual void OpenHourlyPack() = 0;
};

}  // namespace velorun
