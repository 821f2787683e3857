/*
 * Turns a pack's draw pool into the percentages the player sees. Pool entries are first merged
 * into cells, one for each rarity or currency in a row, then the summed weights become whole
 * percents, and each result goes to the scene node named after its cell. Rows without a cell are
 * hidden, and single items stay hidden until they get a rate.
 */
#include "store/popups/DropRatePopup.hpp"

#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {
namespace {

/// Hidden until it is given a rate.
class DropRateItem final : public Component {
public:
    void Init(int percents) const {
        // A kind that can drop is never shown as a kind that cannot.
        _dropRateText->SetText(percents > 0 ? fmt::format("{}%", percents) : "<1%");
        SetActive(true);
    }

private:
    Child<Label> _dropRateText{*this, "rate"};
};

const ComponentType<DropRateItem> DropRateItemType;

struct Cell {
    Node* Row;
    // A view, not a copy: the text must live until the cells have been shown.
    std::string_view Name;
    int Weight;
};

}  // namespace

const ComponentType<DropRatePopup> DropRatePopupType;

void DropRatePopup::Init(PackId id) const {
    std::vector<Cell> cells;
    // Adds to the cell of this row and name, or starts one. Two entries of the same rarity with
    // weights 30 and 20 end as one cell of 50. The row is part of the key because blueprints and
    // parts can share a rarity name.
    const auto add = [&cells](Node& row, std::string_view name, int weight) {
        const auto cell = std::ranges::find_if(cells, [&](const Cell& c) { return c.Row == &row && c.Name == name; });
        cell == cells.end() ? cells.push_back({&row, name, weight}) : void(cell->Weight += weight);
    };
    for (const PoolEntry& entry : _packs->GetDrawPool(_packs->GetPack(id))) {
        // Tested first, so a featured blueprint or part counts in the featured row alone and not
        // also under its rarity.
        if (entry.Featured) {
            add(*_featuredItemContainer, "Featured", entry.Weight);
        } else if (const auto* blueprint = entry.Card.As<Blueprint>()) {
            add(*_blueprintsContainer, EnumName(_garage->GetRarity(blueprint->CarId)), entry.Weight);
        } else if (const auto* part = entry.Card.As<ImportPartCard>()) {
            add(*_importPartsContainer, EnumName(part->Rarity), entry.Weight);
        } else if (const auto* currency = entry.Card.As<Currency>()) {
            add(*_currenciesContainer, EnumName(currency->Type), entry.Weight);
        }
    }

    // The real chance of each kind at the player's garage level, and only the kinds that can drop.
    for (Node* row :
         {&*_featuredItemContainer, &*_blueprintsContainer, &*_importPartsContainer, &*_currenciesContainer})
        row->SetActive(std::ranges::count(cells, row, &Cell::Row) > 0);
    std::vector<int> weights;
    for (const Cell& cell : cells) weights.push_back(cell.Weight);
    // Computed for all cells together, since each share depends on the total. The result is read
    // by index below, so `weights` must keep the order of `cells`.
    const std::vector<int> percents = WholePercents(weights);
    // The row must have a child with exactly the cell's name, holding a `DropRateItem`: the result
    // of the lookup is used unchecked.
    for (size_t i = 0; i < cells.size(); ++i) cells[i].Row->Find(cells[i].Name)->Get<DropRateItem>()->Init(percents[i]);
}

}  // namespace velorun
