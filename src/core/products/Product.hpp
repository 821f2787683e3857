#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "core/config/CarId.hpp"
#include "core/products/ProductKinds.hpp"

namespace velorun {

class Archive;

struct Currency {
    CurrencyType Type = CurrencyType::Coin;
    int Amount = 0;

    bool operator==(const Currency&) const = default;
    void Describe(Archive& archive);
};

struct Blueprint {
    velorun::CarId CarId = CarId::Camry;
    int Amount = 0;

    bool operator==(const Blueprint&) const = default;
    void Describe(Archive& archive);
};

/// An epic part belongs to its car. A common or a rare one belongs to its spec, and fits any car.
struct ImportPartCard {
    velorun::Rarity Rarity = Rarity::Common;
    velorun::SpecType SpecType = SpecType::TopSpeed;
    velorun::CarId CarId = CarId::Camry;
    int Amount = 0;

    bool operator==(const ImportPartCard&) const = default;
    void Describe(Archive& archive);
};

struct Pack {
    velorun::PackId PackId = PackId::Standard;
    int Amount = 0;

    bool operator==(const Pack&) const = default;
    void Describe(Archive& archive);
};

/// Fills every car's tank.
struct Fuel {
    static constexpr int Amount = 1;

    bool operator==(const Fuel&) const = default;
    void Describe(Archive& /*archive*/) {}
};

struct Ticket {
    TicketType Type = TicketType::Daily;
    int Amount = 0;

    bool operator==(const Ticket&) const = default;
    void Describe(Archive& archive);
};

/// Any reward, or anything in an offer. In a file it is an object with one key, its `ProductType`:
/// {"Currency": {"_type": "Coin", "_amount": 500}}. A negative amount does not read.
class Product {
public:
    /// In the order of `ProductType`.
    using Kinds = std::variant<Currency, Blueprint, ImportPartCard, Pack, Fuel, Ticket>;

    /// Far above any real reward, and far enough below the largest integer that sums of rewards are safe.
    static constexpr int LargestAmount = 100'000'000;

    Product() = default;
    template <class Kind>
    requires std::is_constructible_v<Kinds, Kind> Product(Kind kind) : _kind(kind) {}

    velorun::ProductType ProductType() const { return velorun::ProductType(_kind.index()); }
    int Amount() const;
    /// "Import Part", "Currency" and so on.
    std::string_view Name() const;

    /// Null when it is of another kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&_kind);
    }

    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), _kind);
    }

    bool operator==(const Product&) const = default;
    void Describe(Archive& archive);

private:
    Kinds _kind;
};

/// Mixed products as offers, messages and codes carry them: one list a kind. Call `Describe` from the record's own.
struct ProductLists {
    std::vector<Currency> Currencies;
    std::vector<ImportPartCard> ImportParts;
    std::vector<Blueprint> Blueprints;
    std::vector<Pack> Packs;
    std::vector<Fuel> Fuels;
    std::vector<Ticket> Tickets;

    /// All of them, in the order of the lists.
    std::vector<Product> Products() const;

    void Describe(Archive& archive);
};

}  // namespace velorun
