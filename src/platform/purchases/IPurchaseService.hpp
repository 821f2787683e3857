#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Owner.hpp"

namespace velorun {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct CatalogueProduct {
    std::string Id;
    ProductKind Kind = ProductKind::Consumable;
};

struct PurchaseEvent {
    std::string ProductId;
};

enum class PurchaseFailure { Cancelled, Unavailable };

/// Whether the game has delivered the goods. A service may report a pending purchase again.
enum class PurchaseProcessing { Complete, Pending };

class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessing ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

/// Whoever takes real money for the game.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    /// Starts what the service runs on. Calls back on a later frame, with an empty text or with what went wrong.
    virtual void StartCore(Owner& owner, const std::string& environment,
                           std::function<void(const std::string& error)> done) = 0;
    /// Says what the game sells. The listener must last as long as the service is used.
    virtual void Connect(std::vector<CatalogueProduct> catalogue, IPurchaseListener& listener) = 0;

    /// In the player's own money. Empty for a product that is not on sale.
    virtual std::string PriceText(const std::string& productId) const = 0;
    /// The listener hears how it ended. Only after `OnInitialized`.
    virtual void Purchase(const std::string& productId) = 0;
};

}  // namespace velorun
