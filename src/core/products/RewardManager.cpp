/*
 * Turns products into calls on the managers that own each kind of thing. `Reward` grants a list at
 * once, by sending every product to the `Grant` overload for its kind. `RewardLevel` grants
 * nothing itself: it picks a career level's reward and leaves it with the pending rewards.
 */
#include "core/products/RewardManager.hpp"

#include "core/account/IAccountManager.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/products/IPendingRewards.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "modes/events/ISpecialEventsManager.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

void RewardManager::Reward(const std::vector<Product>& products) {
    // Products are granted one by one in list order, and nothing merges duplicates: two fuels
    // refill the tanks twice.
    for (const Product& product : products) product.Visit([this](const auto& kind) { Grant(kind); });
}

void RewardManager::Grant(const Currency& currency) {
    _account->AddCurrency(currency.Type, currency.Amount);
}
void RewardManager::Grant(const Blueprint& blueprint) {
    _inventory->AddCards(blueprint.CarId, blueprint.Amount);
}

void RewardManager::Grant(const ImportPartCard& part) {
    // An epic part is stored by its car and its `SpecType` is ignored. The other rarities are
    // stored by rarity and spec, and their `CarId` is ignored.
    if (part.Rarity == Rarity::Epic) return _inventory->AddEpicImportParts(part.CarId, part.Amount);
    _inventory->AddImportParts(part.Rarity, part.SpecType, part.Amount);
}

void RewardManager::Grant(const Pack& pack) {
    _packs->AddPack(pack.PackId, pack.Amount);
}
void RewardManager::Grant(const Fuel& /*fuel*/) {
    _garage->RefillAllCarsFuel();
}

void RewardManager::Grant(const Ticket& ticket) {
    // The types exclude each other, so at most one of these lines adds tickets.
    if (ticket.Type == TicketType::Daily) _dailyEvents->AddTickets(ticket.Amount);
    if (ticket.Type == TicketType::Special) _specialEvents->AddTickets(ticket.Amount);
    if (ticket.Type == TicketType::Multiplayer) _multiplayer->AddTicket(ticket.Amount);
}

void RewardManager::RewardLevel(const LevelConfig& level) {
    // A level without a reward leaves the pending rewards untouched.
    if (const auto product = GetLevelReward(level)) _pending->GiveAfterRace({*product});
}

std::optional<Product> RewardManager::GetLevelReward(const LevelConfig& level) const {
    const SeasonLevel* entry = level.AsSeasonLevel();
    // Asking about a level that has no season entry is a caller's mistake, so it throws. An empty
    // result means only that a career level has no reward.
    if (!entry) throw std::logic_error(level.AssetName + " is not a career level");
    // Currency comes first here, unlike in `RewardChoice::GetReward`. A level with 100 coins and 1
    // pack gives the coins, so changing this order changes what such levels pay.
    for (const Product& product : std::array<Product, 4>{entry->CurrencyReward, entry->BlueprintReward,
                                                         entry->PackReward, entry->ImportPartReward}) {
        if (product.Amount() > 0) return product;
    }
    return std::nullopt;
}

}  // namespace velorun
