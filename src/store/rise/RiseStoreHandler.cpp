/*
 * Keeps the saved stock of the rise shop: draws cards, prices them, sells them and replaces them
 * when their time is up or the player pays. Nothing here runs a timer, so renewal is checked once
 * at start-up and then whenever GetNewItemsTime is called. Renewal and paid refresh both end in
 * Restock, which draws, saves and then fires Updated. Purchase changes one card in place and saves
 * before it grants the product.
 */
#include "store/rise/RiseStoreHandler.hpp"

#include <array>

#include "core/account/IPurchaseManager.hpp"
#include "core/clock/ITimeService.hpp"
#include "core/notifications/INotificationManager.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/time/Timers.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "store/StoreConfig.hpp"

namespace velorun {
namespace {

constexpr int RenewalHours = 16;
constexpr int CardsOnSale = 6;
constexpr int FewestCars = 2;
constexpr int MostCars = 3;
constexpr int FewestCommonParts = 2;
/// In tokens, for each refresh of a period.
constexpr std::array RefreshPrices{20, 80, 200};

/// Both ends included.
int Between(int low, int high) {
    // The upper end of Range is left out, hence the + 1: Between(2, 3) gives 2 or 3.
    return Random::Shared().Range(low, high + 1);
}

bool CoinToss() {
    return Between(0, 1) == 1;
}

}  // namespace

void RiseStoreHandler::Initialize() {
    Load();
    // The cards are drawn from the car catalogue, which may come after the clock.
    OnceWhen(
        *this, [this] { return _time->TimeSet().Value() && _garage->AreConfigsReady().Value(); },
        [this] { RenewIfDue(); });
}

void RiseStoreHandler::RenewIfDue() {
    const DateTime due = _time->BoundedDue(_repository.NewItemsTime.Value, TimeSpan::FromHours(RenewalHours));
    if (due < _repository.NewItemsTime.Value) {
        _repository.NewItemsTime = due;
        Save();
        _notifications->ScheduleRiseStoreNotification(RenewalHours);
    }
    if (!_time->ItsTime(due)) return;
    // Counted from now and not from the time that was missed, so 40 hours away bring one renewal
    // and a full 16 hours to the next. It is set before Restock fires Updated, so a listener that
    // asks for the time finds the new one.
    _repository.NewItemsTime = _time->Time().AddHours(RenewalHours);
    _repository.RefreshCount = 0;
    _notifications->ScheduleRiseStoreNotification(RenewalHours);
    Restock();
}

void RiseStoreHandler::Restock() {
    _repository.Items = DrawCards();
    Save();
    _updated.Execute();
}

std::vector<RiseStoreItemData> RiseStoreHandler::DrawCards() const {
    using ArrayExtensions::RandomUniqueElements;
    std::vector<RiseStoreItemData> cards;
    const auto room = [&] { return CardsOnSale - int(cards.size()); };
    const auto addParts = [&](Rarity rarity, int count) {
        for (const SpecType spec : RandomUniqueElements(EnumValues<SpecType>(), count))
            cards.push_back(Priced({.ProductType = ProductType::ImportPart, .SpecType = spec, .Rarity = rarity}));
    };

    const std::vector<CarId> cars = _garage->GetCarsForCurrentGarageLevel();
    for (const CarId car : RandomUniqueElements(cars, Between(FewestCars, MostCars)))
        cards.push_back(
            Priced({.ProductType = ProductType::Blueprint, .CarId = car, .Rarity = _garage->GetRarity(car)}));
    // Room shrinks with each card added: 3 blueprints leave room for 3, so 2 or 3 common parts
    // follow. Only what they leave free can go to an epic part and then to rare ones.
    addParts(Rarity::Common, Between(FewestCommonParts, room()));
    if (room() > 0 && CoinToss()) {
        const CarId car = ArrayExtensions::RandomElement(cars);
        cards.push_back(Priced({.ProductType = ProductType::ImportPart, .CarId = car, .Rarity = Rarity::Epic}));
    }
    if (room() == 0) return cards;

    addParts(Rarity::Rare, room());
    ArrayExtensions::Shuffle(cards);
    return cards;
}

RiseStoreItemData RiseStoreHandler::Priced(RiseStoreItemData card) const {
    const RiseStoreConfig& config = _config->RiseStoreConfig;
    const auto& prices = card.ProductType == ProductType::Blueprint ? config.CarPrices : config.ImportPartPrices;
    // Each rarity that can be drawn needs an entry in its list: blueprints take their car's
    // rarity, parts are Common, Rare or Epic.
    const RisePriceData& price = *std::ranges::find(prices, card.Rarity, &RisePriceData::Rarity);
    card.CurrencyType = CoinToss() ? CurrencyType::Token : CurrencyType::Coin;
    card.StartPrice = card.CurrencyType == CurrencyType::Token ? price.Tokens : price.Coins;
    return card;
}

bool RiseStoreHandler::Purchase(int index) {
    RiseStoreItemData& card = _repository.Items.at(size_t(index));
    // Stock is checked first, so a sold-out card is never charged. The price is read before the
    // stock drops, since each copy sold raises it.
    if (card.Available == 0 || !_purchases->Purchase(card.Price(), card.CurrencyType)) return false;
    const Product product = card.Cards(1);
    --card.Available;
    Save();
    _rewards->Reward(std::vector{product});
    _onPurchased.Execute(product);
    _updated.Execute();
    return true;
}

int RiseStoreHandler::MaxRefreshCount() const {
    return int(RefreshPrices.size());
}

int RiseStoreHandler::GetRefreshPrice() const {
    // Counts 0, 1 and 2 give 20, 80 and 200. At 3 the check keeps the index inside the array.
    return GetRefreshCount() < MaxRefreshCount() ? RefreshPrices[size_t(GetRefreshCount())] : 0;
}

void RiseStoreHandler::Refresh() {
    // The count is tested before paying because the price is 0 once the refreshes are used up.
    if (GetRefreshCount() >= MaxRefreshCount() || !_purchases->Purchase(GetRefreshPrice(), CurrencyType::Token)) return;
    ++_repository.RefreshCount;
    Restock();
}

DateTime RiseStoreHandler::GetNewItemsTime() {
    RenewIfDue();
    return _repository.NewItemsTime.Value;
}

}  // namespace velorun
