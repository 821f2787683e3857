/*
 * Runs the bundle tiles and the section around them. A tile shows its products, price and time
 * left, and hides itself when it has been bought or its time is up. The purchase is remembered in
 * the preferences under the tile's key, so the tile stays away on later visits. Each tile that
 * hides tells the section, which then checks whether one is still showing.
 */
#include <algorithm>

#include "core/clock/ITimeService.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/ui/Button.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "lobby/widgets/TimerPanel.hpp"
#include "store/IStoreManager.hpp"
#include "store/shelves/IShelfHandlers.hpp"

namespace velorun {

/// A bundle that is sold once, within its window of time.
class BundleStoreItem final : public Component {
public:
    /// It has hidden itself.
    ReactiveCommand<> Updated;

private:
    /// Saves depend on the tile's id: never rename one.
    std::string Key() const { return "Bundle " + GetNode().Id; }

    void Read(const Attributes& attributes) override { _storeItemId = attributes.Required<StoreItemId>("item"); }

    void Prepare() override {
        // A bundle bought earlier leaves before it builds its contents or subscribes to the store.
        if (_preferences->LoadBool(Key())) return Withdraw();

        const StoreItemData& data = _store->BundleStoreHandler().GetData(_storeItemId);
        for (const Product& product : data.Products()) Instantiate<ProductItem>("OfferCell", *_contents).Init(product);
        _timerPanel->SetActive(data.AvailabilityData.Type != AvailableType::EveryDay);
        _timerPanel->Init(data.AvailabilityData.GetEndTime(_time->Time()), {}, [this] { Withdraw(); });

        _store->Initialized().WhenTrue(*this, [this] { _buyButton->SetText(_store->GetPrice(_storeItemId)); });
        _buyButton->Clicked.Subscribe(*this, [this] { _store->BundleStoreHandler().Buy(_storeItemId); });
        // Purchased reports other items too, so the id is compared. The purchase is saved before
        // the tile goes.
        _store->Purchased().Subscribe(*this, [this](StoreItemId id) {
            if (id != _storeItemId) return;
            _preferences->Save(Key(), true);
            Withdraw();
        });
    }

    void Withdraw() const {
        // Hidden first, because the section's listener reads IsActive as soon as Updated fires.
        SetActive(false);
        Updated.Execute();
    }

    Child<Node> _contents{*this, "contents"};
    Child<TimerPanel> _timerPanel{*this, "ends"};
    Child<Button> _buyButton{*this, "buy"};
    Inject<IPreferencesService> _preferences;
    Inject<IStoreManager> _store;
    Inject<ITimeService> _time;
    StoreItemId _storeItemId = StoreItemId::None;
};

/// The bundles' section, which goes with its last tile.
class BundleStore final : public Component {
    void Setup() override {
        _items = GetNode().GetAllInChildren<BundleStoreItem>();
        // A tile bought earlier fires Updated from its own Prepare, so these subscriptions must be
        // in place before that.
        for (const BundleStoreItem* item : _items) item->Updated.Subscribe(*this, [this] { UpdateState(); });
    }

    void UpdateState() const {
        SetActive(std::ranges::any_of(_items, [](const BundleStoreItem* item) { return item->GetNode().IsActive(); }));
    }

    std::vector<BundleStoreItem*> _items;
};

const ComponentType<BundleStoreItem> BundleStoreItemType;
const ComponentType<BundleStore> BundleStoreType;

}  // namespace velorun
