/*
 * Builds the list of offers for a run, and shortens it as offers are used or have had their turn.
 * Init copies the offers of the configuration and the server into _offers, and _items points into
 * that copy. What must last beyond the run goes into the saved id lists, which the next Init
 * checks through IsWithheld. Completed purchases arrive as events and are matched to an offer by
 * product id.
 */
#include "store/offers/LobbyStoreHandler.hpp"

#include "core/products/IPendingRewards.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "store/IStoreManager.hpp"
#include "store/StoreConfig.hpp"

namespace velorun {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void LobbyStoreHandler::Initialize() {
    Load();
    _store->PurchasingComplete().Subscribe(*this, [this](const PurchaseEvent& purchase) { OnPurchased(purchase); });
}

void LobbyStoreHandler::Init(const std::vector<LobbyStoreItemData>& serverItems) {
    _offers = _config->LobbyStoreConfig.Items;
    _offers.insert(_offers.end(), serverItems.begin(), serverItems.end());
    std::erase_if(_offers, [this](const LobbyStoreItemData& offer) { return IsWithheld(offer); });
    // The pointers are taken only once _offers has its final size. Adding to it or erasing from it
    // later would leave them dangling.
    for (const LobbyStoreItemData& offer : _offers) _items.push_back(&offer);
    ArrayExtensions::Shuffle(_items);
}

// Judged once, in Init: an offer for XP level 5 is held back at level 4, and reaching level 5
// later brings it in with the next run.
bool LobbyStoreHandler::IsWithheld(const LobbyStoreItemData& offer) const {
    return offer.AvailableXpLevel > _xp->Level() || offer.AvailableGarageLevel > _garage->Level().Value() ||
           (offer.AvailableOnlyOnce && Holds(_repository.ProcessedIds, offer.Id)) ||
           (offer.ShowOnlyOnce && Holds(_repository.ShowedIds, offer.Id));
}

void LobbyStoreHandler::Remember(std::vector<std::string>& ids, const std::string& id) {
    if (Holds(ids, id)) return;
    ids.push_back(id);
    Save();
}

void LobbyStoreHandler::MarkAsUsed(const std::string& id) {
    Remember(_repository.ProcessedIds, id);
    const auto isUsedUp = [&id](const LobbyStoreItemData* offer) {
        return offer->Id == id && (offer->AvailableOnlyOnce || offer->AvailableOnlyOnceDuringSession);
    };
    if (std::erase_if(_items, isUsedUp) > 0) _nextItem.Execute();
}

void LobbyStoreHandler::MarkAsShowed(const std::string& id) {
    Remember(_repository.ShowedIds, id);
}

void LobbyStoreHandler::MarkAsPassed(const LobbyStoreItemData& offer) {
    // Erases by address and does not fire NextItem. The banner calls this as it ends the turn,
    // with _shown already null.
    if (offer.ShowOnlyOnce || offer.ShowOnlyOnceDuringSession) std::erase(_items, &offer);
}

void LobbyStoreHandler::OnPurchased(const PurchaseEvent& purchase) {
    // Not only the listed ones: an offer may leave the list while the player is still paying for it.
    const auto offer = std::ranges::find(_offers, purchase.ProductId, &LobbyStoreItemData::AndroidProductId);
    // Offers that cost no real money have an empty product id, so an event with an empty id could
    // otherwise match one of them.
    if (offer == _offers.end() || !offer->IsForRealMoney()) return;
    _pendingRewards->Give(offer->Products());
    MarkAsUsed(offer->Id);
}

}  // namespace velorun
