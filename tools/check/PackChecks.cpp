/*
 * Checks each pack's config for rates that add up, for a rate row behind whatever the pack can
 * draw, and for its picture and texts. CheckPacks goes through the pack ids and fetches each pack
 * inside its own Attempt, then hands it to CheckPack. The findings go under a file name built from
 * the pack's id.
 */
#include <fmt/format.h>

#include "check/ContentCheck.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"
#include "garage/IGarageManager.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

namespace {

// Takes any list whose rows have a Rate. An empty one adds up to 0.
template <class Rows>
int Total(const Rows& rows) {
    int total = 0;
    for (const auto& row : rows) total += row.Rate;
    return total;
}

void CheckPack(Findings& findings, const PackConfig& pack) {
    const std::string file = fmt::format("config/pack_config/{}Pack.json", EnumName(pack.Id));
    // The featured rate counts only in a pack with featured items. Without them, a rate of 10 left
    // in the config adds nothing, and the other rows must reach 100 alone.
    const int shown = (pack.HasFeaturedItems() ? pack.FeaturedItemDropRate : 0) + Total(pack.BlueprintDropRates) +
                      Total(pack.ImportPartsDropRates) + Total(pack.CurrenciesDropRates);
    findings.Require(shown == 100, file, "the rates", fmt::format("add up to {}, not 100", shown));

    // `field` is a pointer to the member that std::ranges::count compares with `kind`, so one
    // lambda serves rows of different types.
    const auto requireRow = [&](const char* key, const auto& rows, auto field, auto kind) {
        findings.Require(std::ranges::count(rows, kind, field) > 0, file, key,
                         fmt::format("has no row for {}", EnumName(kind)));
    };
    const Inject<IGarageManager> garage;
    bool canDraw = pack.HasFeaturedItems() || !pack.ImportParts.empty() || !pack.Currencies.empty();
    for (const Blueprint& entry : pack.Blueprints) {
        requireRow("BlueprintDropRates", pack.BlueprintDropRates, &DropRate::Rarity, garage->GetRarity(entry.CarId));
        // Where the pack drops by garage level, a blueprint counts only if its car belongs to
        // level 1; otherwise any blueprint will do.
        canDraw |= !pack.DropByGarageLevel || std::ranges::count(garage->GetGarageLevelData(1).Cars, entry.CarId) > 0;
    }
    for (const ImportPartCard& entry : pack.ImportParts)
        requireRow("ImportPartsDropRates", pack.ImportPartsDropRates, &DropRate::Rarity, entry.Rarity);
    for (const Currency& entry : pack.Currencies)
        requireRow("CurrenciesDropRates", pack.CurrenciesDropRates, &CurrencyDropRate::Currency, entry.Type);
    findings.Require(canDraw, file, "Blueprints", "there is nothing to draw at garage level 1");

    findings.Require(Assets::Shared().Has(pack.BgReference, Assets::Pictures), file, "BgReference", "is no picture");
    for (const auto& key :
         {pack.ItemTitleTextKey, pack.BuyTitleTextKey, pack.BuyInfoTextKey, pack.GuaranteedTextKey, pack.GrantsTextKey})
        findings.RequireText(file, key);
}

void CheckPacks(Findings& findings) {
    for (const PackId id : EnumValues<PackId>())
        findings.Attempt([&] { CheckPack(findings, Inject<IPackManager>()->GetPack(id)); });
}

const ContentCheck Packs(CheckPacks);

}  // namespace

}  // namespace velorun
