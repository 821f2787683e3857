#include <algorithm>

#include "core/clock/ITimeService.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/templates/Template.hpp"
#include "engine/time/Timers.hpp"
#include "store/IStoreManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {

/// Gives the shop button its badge while a pack is waiting in the store for free.
class ShopButton final : public Component {
    void Prepare() override {
        _store->CardPackStoreHandler().Updated().Subscribe(*this, [this] { UpdateFreePackUI(); });
        _packs->Updated().Subscribe(*this, [this] { UpdateFreePackUI(); });
        _time->TimeSet().WhenTrue(*this, [this] { OnNextFrame(*this, [this] { UpdateFreePackUI(); }); });
    }

    void UpdateFreePackUI() const {
        const auto isInStock = [this](const PackConfig* pack) { return _packs->GetAvailablePacksCount(pack->Id) > 0; };
        _badge->SetActive(_time->ItsTime(_store->CardPackStoreHandler().GetFreePackTime()) ||
                          std::ranges::any_of(_packs->GetStorePacks(), isInStock));
    }

    Child<Node> _badge{*this, "free-badge"};
    Inject<IPackManager> _packs;
    Inject<IStoreManager> _store;
    Inject<ITimeService> _time;
};

const ComponentType<ShopButton> ShopButtonType;

}  // namespace velorun
