#pragma once

#include "engine/inject/Inject.hpp"
#include "engine/reactive/Handle.hpp"
#include "platform/purchases/IPurchaseService.hpp"

namespace velorun {

class Node;
class SceneManager;

/// Sells without money: a sheet says so, and asks to confirm or cancel. Its shelf is config/SandboxProducts.json.
class SandboxPurchaseService final : public IPurchaseService, public Service {
public:
    void StartCore(Owner& owner, const std::string& environment, std::function<void(const std::string&)> done) override;
    void Connect(std::vector<CatalogueProduct> catalogue, IPurchaseListener& listener) override;
    std::string PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;

private:
    struct Listing;

    /// Null unless the product is both in the game's catalogue and on the shelf.
    const Listing* Find(const std::string& productId) const;

    Inject<SceneManager> _scenes;
    std::vector<CatalogueProduct> _catalogue;
    IPurchaseListener* _listener = nullptr;
    Handle<Node> _sheet;
};

}  // namespace velorun
