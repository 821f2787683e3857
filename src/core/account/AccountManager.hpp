/*
 * Declares the saved form of the account and the manager that serves it. Questions about balances
 * are answered from the reactive properties, not from the saved data, so they hold only once
 * `Initialize` has run.
 */
#pragma once

#include "core/account/IAccountManager.hpp"
#include "core/preferences/ManagerWithRepository.hpp"

namespace velorun {

class ISocialManager;

struct AccountData {
    std::optional<std::string> Id;
    /// None until the first rename.
    std::optional<std::string> Name;
    /// A currency has an entry only once its balance has changed.
    std::map<CurrencyType, std::int64_t> Currencies;

    void Describe(Archive& archive);
};

class AccountManager final : public IAccountManager, public ManagerWithRepository<AccountData> {
public:
    // The key under which the account is saved; with another one, existing accounts would not be
    // found.
    AccountManager() : ManagerWithRepository("RRAccGont") {}

    void Initialize() override;

    std::string Id() const override;
    // Writable, unlike the balances: setting it is how a rename happens, and the subscription
    // saves it.
    ReactiveProperty<std::string>& Name() override { return _name; }
    const ReactiveProperty<std::int64_t>& Coins() const override { return _balances[size_t(CurrencyType::Coin)]; }
    const ReactiveProperty<std::int64_t>& Tokens() const override { return _balances[size_t(CurrencyType::Token)]; }
    std::string GetName() const override;

    void AddCurrency(CurrencyType type, std::int64_t amount) override;
    void UseCurrency(CurrencyType type, std::int64_t amount) override { AddCurrency(type, -amount); }
    bool HasCurrency(CurrencyType type, std::int64_t amount) const override { return Balance(type) >= amount; }
    // With a balance of 120, an amount of 200 gives 80.
    std::int64_t NeededCurrency(CurrencyType type, std::int64_t amount) const override {
        return amount - Balance(type);
    }

private:
    std::int64_t Balance(CurrencyType type) const { return _balances[size_t(type)].Value(); }
    void KeepBalance(CurrencyType type, std::int64_t startingBalance);

    Inject<ISocialManager> _social;
    ReactiveProperty<std::string> _name;
    // Indexed by the value of `CurrencyType`. A further currency needs a larger array and its own
    // `KeepBalance` call.
    std::array<ReactiveProperty<std::int64_t>, 2> _balances;
};

}  // namespace velorun
