#pragma once

#include "engine/reactive/ReactiveCommand.hpp"
#include "store/rise/RiseStoreData.hpp"

namespace velorun {

/// Six single cards, each dearer with every purchase, renewed every 16 hours.
class IRiseStoreHandler {
public:
    virtual ~IRiseStoreHandler() = default;

    /// After a purchase, a refresh or a renewal.
    virtual const ReactiveCommand<>& Updated() const = 0;
    virtual const ReactiveCommand<Product>& OnPurchased() const = 0;

    virtual int MaxRefreshCount() const = 0;
    /// Pays tokens for new cards now. The renewal still comes at its time.
    virtual void Refresh() = 0;
    /// Buys one copy. False when it is sold out or cannot be paid for.
    virtual bool Purchase(int index) = 0;

    /// 0 when no refresh is left.
    virtual int GetRefreshPrice() const = 0;
    virtual int GetRefreshCount() const = 0;
    virtual int GetItemPrice(int index) const = 0;
    /// Renews first, when that is due.
    virtual DateTime GetNewItemsTime() = 0;
    virtual const std::vector<RiseStoreItemData>& GetItems() const = 0;
};

}  // namespace velorun
