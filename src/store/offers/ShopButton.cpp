#include <algorithm>

#include "core/clock/ITimeService.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/templates/Template.hpp"
#include "engine/time/Timers.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "store/IStoreManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {

/// Gives the shop button its badge while a pack is waiting in the store for free.
class ShopButton final : public Component {
    void Prepare() override {
        const auto update = [this] { UpdateFreeObject(); };
        _store->CardPackStoreHandler().Updated().Subscribe(*this, update);
        _packs->Updated().Subscribe(*this, update);
        _screens->ScreenOpened().Subscribe(*this, update);
        _screens->ScreenClosed().Subscribe(*this, update);
        _time->TimeSet().WhenTrue(*this, [this, update] { OnNextFrame(*this, update); });
    }

    void UpdateFreeObject() {
        const DateTime freePackTime = _store->CardPackStoreHandler().GetFreePackTime();
        const bool isDue = _time->ItsTime(freePackTime);
        const auto isInStock = [this](const PackConfig* pack) { return _packs->GetAvailablePacksCount(pack->Id) > 0; };
        _badge->SetActive(isDue || std::ranges::any_of(_packs->GetStoreOrOwnedPacks(), isInStock));

        // With the game left running, on whatever screen, the badge comes as the free pack falls due.
        _dueWatch.Dispose();
        if (!isDue) {
            _dueWatch = OnceWhen(
                *this, [this, freePackTime] { return _time->ItsTime(freePackTime); }, [this] { UpdateFreeObject(); });
        }
    }

    Child<Node> _badge{*this, "free-badge"};
    Inject<IPackManager> _packs;
    Inject<IScreenManager> _screens;
    Inject<IStoreManager> _store;
    Inject<ITimeService> _time;
    Subscription _dueWatch;
};

const ComponentType<ShopButton> ShopButtonType;

}  // namespace velorun
