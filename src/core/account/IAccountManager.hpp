#pragma once

#include <cstdint>
#include <string>

#include "core/products/ProductKinds.hpp"
#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

/// The player's name and balances. Every change is saved.
class IAccountManager {
public:
    /// In characters.
    static constexpr size_t LongestName = 16;

    virtual ~IAccountManager() = default;

    /// The player's id on the leaderboards. Empty until signed in.
    virtual std::string Id() const = 0;
    /// The player wrote it: show it with `SetPlainText`.
    virtual ReactiveProperty<std::string>& Name() = 0;
    virtual const ReactiveProperty<std::int64_t>& Coins() const = 0;
    virtual const ReactiveProperty<std::int64_t>& Tokens() const = 0;
    virtual std::string GetName() const = 0;

    virtual void AddCurrency(CurrencyType type, std::int64_t amount) = 0;
    /// Checks nothing: spend through `IPurchaseManager`.
    virtual void UseCurrency(CurrencyType type, std::int64_t amount) = 0;
    virtual bool HasCurrency(CurrencyType type, std::int64_t amount) const = 0;
    /// Zero or less when the balance is enough.
    virtual std::int64_t NeededCurrency(CurrencyType type, std::int64_t amount) const = 0;
};

}  // namespace velorun
