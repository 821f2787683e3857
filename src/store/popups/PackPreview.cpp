/*
 * Lays out the cards a pack can hold, as children of this node. `Init` goes through the kinds in a
 * fixed order, featured cards before ordinary ones of the same kind, and each group is sorted by
 * its own idea of worth. Cards are only ever added, so a second `Init` would append to the first.
 */
#include "store/popups/PackPreview.hpp"

#include <algorithm>
#include <tuple>

#include "engine/templates/Template.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/cards/Card.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {

const ComponentType<PackPreview> PackPreviewType;

template <class Kind, class Worth>
void PackPreview::AddBestFirst(std::vector<Kind> cards, bool featured, Worth worth) const {
    // Stable, so cards of equal worth keep the order they have in the config.
    std::ranges::stable_sort(cards, std::ranges::greater(), worth);
    for (const Kind& product : cards) {
        auto& card = Instantiate<Card>("PreviewCard", GetNode());
        card.Init(product);
        card.SetFeatured(featured);
    }
}

void PackPreview::Init(const PackConfig& config) const {
    std::vector<Blueprint> blueprints = config.Blueprints;
    // Drops blueprints of cars outside the current garage level. This works on a copy, as the
    // config is shared, and featured blueprints are not filtered.
    if (config.DropByGarageLevel) {
        const std::vector<CarId> cars = _garage->GetCarsForCurrentGarageLevel();
        std::erase_if(blueprints, [&](const Blueprint& card) { return std::ranges::count(cars, card.CarId) == 0; });
    }
    AddBlueprints(config.FeaturedBlueprints, true);
    AddBlueprints(std::move(blueprints), false);
    AddImportParts(config.FeaturedImportParts, true);
    AddImportParts(config.ImportParts, false);
    AddBestFirst(config.Currencies, false, [](const Currency& card) { return std::tuple(card.Type, card.Amount); });
}

void PackPreview::AddBlueprints(std::vector<Blueprint> blueprints, bool featured) const {
    AddBestFirst(std::move(blueprints), featured, [this](const Blueprint& card) {
        // Tuples compare from the left: a higher rarity wins whatever the rank, then the higher
        // maximum rank, and the amount only breaks a tie. With equal rarity, rank 5 with 1 card
        // comes before rank 4 with 50.
        return std::tuple(_garage->GetRarity(card.CarId), _garage->GetMaxRank(card.CarId), card.Amount);
    });
}

void PackPreview::AddImportParts(std::vector<ImportPartCard> parts, bool featured) const {
    AddBestFirst(std::move(parts), featured,
                 [](const ImportPartCard& card) { return std::tuple(card.Rarity, card.Amount); });
}

}  // namespace velorun
