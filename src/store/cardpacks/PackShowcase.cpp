/*
 * Fills the plate, the pack picture and the garage label from one pack's config.
 */
#include "store/cardpacks/PackShowcase.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "garage/IGarageManager.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {

const ComponentType<PackShowcase> PackShowcaseType;

void PackShowcase::Init(const PackConfig& config) const {
    _plate->SetColor(config.StoreBgColor);
    _plate->SetBorderColor(config.StoreBorderColor);
    _packItem->Init(config, 1);
    // Switches the label's parent, so whatever else sits in that node is hidden with the text.
    _garageLevelText->GetNode().Parent()->SetActive(config.DropByGarageLevel);
    // The level is read once, here, so a later change shows only after another Init.
    _garageLevelText->SetText(fmt::format("LV-{} {}", _garage->GetGarageLevel(), _localization->GetText("garage")));
}

}  // namespace velorun
