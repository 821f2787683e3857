/*
 * Sells packs for tokens and runs the timer of the free pack, with the due time kept in the
 * repository. Nothing is loaded until the clock is set, since the due time is checked against it.
 * Both ways of getting a pack announce it through _onOpenPack.
 */
#include "store/cardpacks/CardPackStoreHandler.hpp"

#include "core/account/IPurchaseManager.hpp"
#include "core/clock/ITimeService.hpp"
#include "core/notifications/INotificationManager.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {
namespace {

constexpr int FreePackHours = 4;

}  // namespace

void CardPackStoreHandler::Initialize() {
    _time->TimeSet().WhenTrue(*this, [this] {
        Load();
        KeepFreePackTime();
    });
    _time->Corrected().Subscribe(*this, [this] { KeepFreePackTime(); });
}

void CardPackStoreHandler::KeepFreePackTime() {
    const DateTime saved = _repository.FreePackTime.Value;
    // A zero date means that no wait has begun, so the first free pack is due at once. Otherwise
    // the wait is capped: at 10:00, a saved 20:00 becomes 14:00.
    _repository.FreePackTime = saved.IsZero() ? _time->Time() : GetFreePackTime();
    Save();
    // Brought back to a whole wait from now, so the reminder is due then too.
    if (!saved.IsZero() && _repository.FreePackTime.Value != saved) _notifications->ScheduleFreePackNotification();
}

DateTime CardPackStoreHandler::GetFreePackTime() const {
    return _time->BoundedDue(_repository.FreePackTime.Value, TimeSpan::FromHours(FreePackHours));
}

bool CardPackStoreHandler::BuyPack(PackId packId, int count) {
    if (_packs->GetAvailablePacksCount(packId) < count) {
        // Tokens are charged for the full count, whatever is in stock: 3 packs at a price of 50
        // cost 150. The cast comes before the multiplication so that a large product does not
        // overflow an int. If the payment fails, no pack is added and nothing is announced.
        if (!_purchases->Purchase(std::int64_t(count) * _packs->GetPack(packId).Price, CurrencyType::Token))
            return false;
        _packs->AddPack(packId, count);
    }
    _onOpenPack.Execute(Pack{packId, count});
    return true;
}

void CardPackStoreHandler::OpenHourlyPack() {
    if (!_time->ItsTime(GetFreePackTime())) return;
    // First, so that whoever redraws when the stock changes sees the new wait.
    _repository.FreePackTime = _time->Time().AddHours(FreePackHours);
    Save();
    _onOpenPack.Execute(Pack{PackId::Standard, 1});
    _packs->AddPack(PackId::Standard, 1);
    _notifications->ScheduleFreePackNotification();
    _updated.Execute();
}

}  // namespace velorun
