#include "store/popups/DropRatePopup.hpp"

#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {
namespace {

/// Hidden until it is given a rate.
class DropRateItem final : public Component {
public:
    void Init(int percents) const {
        _dropRateText->SetText(fmt::format("{}%", percents));
        SetActive(true);
    }

private:
    Child<Label> _dropRateText{*this, "rate"};
};

const ComponentType<DropRateItem> DropRateItemType;

void ShowRate(const Node& row, std::string_view cell, int percents) {
    row.Find(cell)->Get<DropRateItem>()->Init(percents);
}

}  // namespace

const ComponentType<DropRatePopup> DropRatePopupType;

void DropRatePopup::Init(PackId id) const {
    const PackConfig& config = _packs->GetPack(id);
    _featuredItemContainer->SetActive(config.HasFeaturedItems());
    _blueprintsContainer->SetActive(!config.Blueprints.empty());
    _importPartsContainer->SetActive(!config.ImportParts.empty());
    _currenciesContainer->SetActive(!config.Currencies.empty());

    ShowRate(*_featuredItemContainer, "Featured", config.FeaturedItemDropRate);
    for (const auto& row : config.BlueprintDropRates) ShowRate(*_blueprintsContainer, EnumName(row.Rarity), row.Rate);
    for (const auto& row : config.ImportPartsDropRates)
        ShowRate(*_importPartsContainer, EnumName(row.Rarity), row.Rate);
    for (const auto& row : config.CurrenciesDropRates)
        ShowRate(*_currenciesContainer, EnumName(row.Currency), row.Rate);
}

}  // namespace velorun
