/*
 * Stands in for a real shop: it offers products from the SandboxProducts config and lets the
 * player confirm or cancel on a sheet. StartCore and Connect answer through OnNextFrame, while
 * Purchase opens the sheet, whose buttons close it and tell the listener the outcome. Connect must
 * come before Purchase, because it supplies both the listener and the catalogue that Find checks.
 */
#include "platform/purchases/SandboxPurchaseService.hpp"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/templates/Template.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {
namespace {

class PurchaseSheet final : public Component {
public:
    Child<Label> Name{*this, "product"};
    Child<Label> Price{*this, "price"};
    Child<Button> Confirm{*this, "confirm-purchase"};
    Child<Button> Cancel{*this, "cancel-purchase"};
};

const ComponentType<PurchaseSheet> PurchaseSheetType;

}  // namespace

// One product on the shelf; its key in the config map is the product id.
struct SandboxPurchaseService::Listing {
    std::string Name;
    std::string Price;

    void Describe(Archive& archive) {
        archive.Required("Name", Name);
        archive.Required("Price", Price);
    }
};

void SandboxPurchaseService::StartCore(Owner& owner, const std::string& /*environment*/,
                                       std::function<void(const std::string&)> done) {
    // The empty text means success, as there is nothing here to start.
    OnNextFrame(owner, [done = std::move(done)] { done({}); });
}

void SandboxPurchaseService::Connect(std::vector<CatalogueProduct> catalogue, IPurchaseListener& listener) {
    _catalogue = std::move(catalogue);
    _listener = &listener;
    OnNextFrame(*this, [this] { _listener->OnInitialized(); });
}

const SandboxPurchaseService::Listing* SandboxPurchaseService::Find(const std::string& productId) const {
    const auto& shelf = Assets::Shared().Config<std::map<std::string, Listing>>("SandboxProducts");
    const bool isSold = std::ranges::count(_catalogue, productId, &CatalogueProduct::Id) > 0;
    return isSold && shelf.contains(productId) ? &shelf.at(productId) : nullptr;
}

std::string SandboxPurchaseService::PriceText(const std::string& productId) const {
    const Listing* listing = Find(productId);
    return listing ? listing->Price : "";
}

void SandboxPurchaseService::Purchase(const std::string& productId) {
    // While a sheet is open, another purchase is dropped and the listener hears nothing of it.
    if (_sheet) return;
    const Listing* listing = Find(productId);
    if (!listing) return _listener->OnPurchaseFailed(productId, PurchaseFailure::Unavailable);

    auto& sheet = Instantiate<PurchaseSheet>(_scenes->Root());
    _sheet = sheet.GetNode();
    sheet.Name->SetText(listing->Name);
    sheet.Price->SetText(listing->Price);
    // The id is captured by value because the click comes after Purchase has returned.
    sheet.Confirm->Clicked.Subscribe(sheet, [this, productId] {
        _sheet->Destroy();
        // The answer is not used, so a purchase left Pending is not reported again from here.
        _listener->ProcessPurchase({productId});
    });
    sheet.Cancel->Clicked.Subscribe(sheet, [this, productId] {
        _sheet->Destroy();
        _listener->OnPurchaseFailed(productId, PurchaseFailure::Cancelled);
    });
}

}  // namespace velorun
