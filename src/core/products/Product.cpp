/*
 * Reads and writes rewards through an `Archive`, with one `Describe` for both directions. A
 * `Product` becomes an object whose single key names the kind it holds, and that key picks the
 * variant's alternative before the fields are read. `ProductLists` keeps the kinds in separate
 * lists and flattens them into products on request.
 */
#include "core/products/Product.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

namespace {

// Shared by the kinds that store an amount, so that one range, 0 to 100,000,000, holds for them.
// `Fuel` stores none: its amount is the constant 1.
void DescribeAmount(Archive& archive, int& amount) {
    archive.Within("_amount", amount, 0, Product::LargestAmount);
}

}  // namespace

void Currency::Describe(Archive& archive) {
    archive("_type", Type);
    DescribeAmount(archive, Amount);
}

void Blueprint::Describe(Archive& archive) {
    archive("_carId", CarId);
    DescribeAmount(archive, Amount);
}

void ImportPartCard::Describe(Archive& archive) {
    archive("_rarity", Rarity);
    archive("_specType", SpecType);
    archive("_carId", CarId);
    DescribeAmount(archive, Amount);
}

void Pack::Describe(Archive& archive) {
    archive("_packId", PackId);
    DescribeAmount(archive, Amount);
}

void Ticket::Describe(Archive& archive) {
    archive("_type", Type);
    DescribeAmount(archive, Amount);
}

int Product::Amount() const {
    return Visit([](const auto& kind) { return kind.Amount; });
}

std::string_view Product::Name() const {
    // For display only. The key in a file comes from `EnumName`, so an import part's name here
    // differs from its key.
    return As<ImportPartCard>() ? "Import Part" : EnumName(ProductType());
}

void Product::Describe(Archive& archive) {
    if (archive.IsReading()) {
        // One blank of each kind, to learn the kind before reading it: for {"Pack": {...}} the
        // blank `Pack` is copied in, and the visit below fills its fields. A kind added to the
        // variant but not here would leave a second blank `Currency` at the end, and its key would
        // never be found.
        const std::array<Product, std::variant_size_v<Kinds>> blanks{Currency(), Blueprint(), ImportPartCard(),
                                                                     Pack(),     Fuel(),      Ticket()};
        const auto* named = std::ranges::find_if(
            blanks, [&](const Product& blank) { return archive.Has(EnumName(blank.ProductType())); });
        // The next line dereferences `named`, so this relies on `Fail` not returning.
        if (named == blanks.end()) archive.Fail("expected a kind of product");
        *this = *named;
    }
    std::visit([&](auto& kind) { archive(EnumName(ProductType()), kind); }, _kind);
}

std::vector<Product> ProductLists::Products() const {
    std::vector<Product> products;
    // The fold runs from left to right, so the arguments' order is the order of the result. Each
    // element turns into a `Product` through the converting constructor.
    [&](const auto&... lists) { (products.insert(products.end(), lists.begin(), lists.end()), ...); }(
        Currencies, ImportParts, Blueprints, Packs, Fuels, Tickets);
    return products;
}

void ProductLists::Describe(Archive& archive) {
    archive("Currencies", Currencies);
    archive("ImportParts", ImportParts);
    archive("Blueprints", Blueprints);
    archive("Packs", Packs);
    archive("Fuels", Fuels);
    archive("Tickets", Tickets);
}

}  // namespace velorun
