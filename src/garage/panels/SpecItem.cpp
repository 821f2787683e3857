/*
 * Fills one spec's row from the garage manager and tracks whether it is selected in upgrade mode.
 * Init stores the settings, draws the texts and bars, then calls StateUpdate, which SetSelected
 * calls again to switch the icons and the gain.
 */
#include "garage/panels/SpecItem.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/localization/TextFormat.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

const ComponentType<SpecItem> SpecItemType;

void SpecItem::Setup() {
    _button->Clicked.Subscribe(*this, [this] {
        // Copied first, as the callback may call Init and replace _settings while it runs.
        if (const Action onClick = _settings.OnClick) onClick();
    });
}

void SpecItem::Init(Settings settings) {
    _settings = std::move(settings);
    const CarSpecs::Spec spec = _garage->GetCarSpec(_settings.CarId, _settings.SpecType);
    const float max = _garage->GetSpecMaxValue(spec.Type);
    const float value = _settings.UseMaxed ? spec.MaxPro : spec.Value;

    // Top speed is shown as it is, the rest as a percentage of the maximum, so 45 of 60 reads
    // 75.00.
    _valueText->SetText(_type == SpecType::TopSpeed ? FormatText("{0:N1}", {value})
                                                    : FormatText("{0:N2}", {value / max * 100}));
    _stageText->SetText(fmt::format("{:02}", spec.Level));
    _valueBar->SetFill(value / max);
    _upgradeBar->SetFill(spec.UpgradeTo / max);
    _maxedValueBar->SetFill(spec.MaxPro / max);
    StateUpdate();
}

void SpecItem::StateUpdate() const {
    const CarId car = _settings.CarId;
    const CarSpecs::Spec spec = _garage->GetCarSpec(car, _settings.SpecType);
    const bool canLevel = _garage->IsLevelToUpgrade(car, spec.Type);
    const auto hasPlace = [&](Rarity rarity) { return _garage->IsPlaceToImport(car, spec.Type, rarity); };

    _upgradeIcon->SetActive(canLevel && !_selected);
    // An import is offered only when no level is, and if at least one rarity has room.
    _importIcon->SetActive(!canLevel && std::ranges::any_of(EnumValues<Rarity>(), hasPlace));
    _gain->SetActive(canLevel && _selected);
    _addValue->SetText(FormatText("{0:N2}", {spec.UpgradeTo - spec.Value}));
}

void SpecItem::EnterUpgradeMode(bool selected) {
    _inUpgradeMode = true;
    SetSelected(selected);
}

void SpecItem::ExitUpgradeMode() {
    // Must come before the mode is switched off, since SetSelected does nothing outside it and the
    // row would stay selected.
    SetSelected(false);
    _inUpgradeMode = false;
}

void SpecItem::SetSelected(bool selected) {
    if (!_inUpgradeMode || _selected == selected) return;
    _selected = selected;
    _animator->Play(selected ? "select" : "deselect");
    StateUpdate();
}

}  // namespace velorun
