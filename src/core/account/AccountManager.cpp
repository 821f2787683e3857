/*
 * Holds the name and the balances as reactive properties and copies each change into the
 * repository, which is saved at once. The start step loads first, then fills each property before
 * subscribing to it. Spending takes the same path as earning, with the sign turned.
 */
#include "core/account/AccountManager.hpp"

#include "core/social/ISocialManager.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {

namespace {

constexpr std::int64_t StartingCoins = 20'000;
constexpr std::int64_t StartingTokens = 50;
/// Out of any player's reach, and low enough that no sum overflows.
constexpr std::int64_t LargestBalance = 999'999'999'999'999;

}  // namespace

void AccountData::Describe(Archive& archive) {
    archive("Id", Id);
    archive("Name", Name);
    archive("Currencies", Currencies);
    // A balance outside the range is pulled back to its edge: -5 becomes 0.
    for (auto& [type, balance] : Currencies) balance = std::clamp<std::int64_t>(balance, 0, LargestBalance);
}

void AccountManager::Initialize() {
    Load();
    _name.Set(GetName());
    _name.SubscribeToChanges(*this, [this](const std::string& name) {
        _repository.Name = name;
        Save();
    });
    KeepBalance(CurrencyType::Coin, StartingCoins);
    KeepBalance(CurrencyType::Token, StartingTokens);
}

void AccountManager::KeepBalance(CurrencyType type, std::int64_t startingBalance) {
    auto& balance = _balances[size_t(type)];
    // A missing entry means the balance never changed, so the starting amount applies. One spent
    // down to 0 has an entry and stays 0.
    balance.Set(_repository.Currencies.contains(type) ? _repository.Currencies[type] : startingBalance);
    balance.SubscribeToChanges(*this, [this, type](std::int64_t value) {
        _repository.Currencies[type] = value;
        Save();
    });
}

std::string AccountManager::Id() const {
    return _social->Id();
}
std::string AccountManager::GetName() const {
    return Utf8::Prefix(_repository.Name.value_or("Player"), LongestName);
}

void AccountManager::AddCurrency(CurrencyType type, std::int64_t amount) {
    // The amount is capped before the sum, which is thus at most twice `LargestBalance` and fits
    // in 64 bits.
    _balances[size_t(type)].Set(std::min(Balance(type) + std::min(amount, LargestBalance), LargestBalance));
}

}  // namespace velorun
