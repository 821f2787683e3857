/*
 * Declares the keeper of the banner's offers, whose state has two parts. The repository is saved
 * and decides in the next run what is withheld, while _offers and _items last for one run. Callers
 * hold pointers into _offers, so it has to stay as Init left it.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "store/offers/ILobbyStoreHandler.hpp"

namespace velorun {

class IGarageManager;
class IPendingRewards;
class IStoreManager;
class IXpManager;
struct StoreConfig;

// Ids are added but not removed, which makes AvailableOnlyOnce and ShowOnlyOnce hold from run to
// run. An id is recorded whether or not its offer has such a flag.
struct LobbyStoreRepository {
    std::vector<std::string> ProcessedIds;
    std::vector<std::string> ShowedIds;

    void Describe(Archive& archive) {
        archive("ProcessedIds", ProcessedIds);
        archive("ShowedIds", ShowedIds);
    }
};

class LobbyStoreHandler final : public ILobbyStoreHandler, public ManagerWithRepository<LobbyStoreRepository> {
public:
    LobbyStoreHandler() : ManagerWithRepository("QXLobRisSSSSSSD") {}

    void Initialize() override;

    const ReactiveCommand<>& NextItem() const override { return _nextItem; }
    const std::vector<const LobbyStoreItemData*>& Items() const override { return _items; }
    void Init(const std::vector<LobbyStoreItemData>& serverItems) override;
    void MarkAsUsed(const std::string& id) override;
    void MarkAsShowed(const std::string& id) override;
    void MarkAsPassed(const LobbyStoreItemData& offer) override;

private:
    bool IsWithheld(const LobbyStoreItemData& offer) const;
    void Remember(std::vector<std::string>& ids, const std::string& id);
    void OnPurchased(const PurchaseEvent& purchase);

    Inject<StoreConfig> _config;
    Inject<IGarageManager> _garage;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IStoreManager> _store;
    Inject<IXpManager> _xp;
    ReactiveCommand<> _nextItem;
    /// Everything that was on offer in this run.
    std::vector<LobbyStoreItemData> _offers;
    // Points into _offers, in shuffled order. An offer that leaves here keeps its data there, for
    // a payment still under way.
    std::vector<const LobbyStoreItemData*> _items;
};

}  // namespace velorun
