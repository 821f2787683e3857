/*
 * Runs one reusable line of the stunt list. Init claims it for a stunt, SetValue updates it and
 * restarts its timer, and Hide frees it for another stunt. The counter's value at Init is the base
 * from which repeats are told.
 */
#include "race/hud/RaceInfoItem.hpp"

#include <fmt/format.h>

#include "core/localization/EnumExtensions.hpp"
#include "engine/util/NumberExtensions.hpp"

namespace velorun {

const ComponentType<RaceInfoItem> RaceInfoItemType;

namespace {

constexpr float StaySeconds = 3;
constexpr float CountWidth = 70;
constexpr float CountSlideSeconds = 0.3F;

}  // namespace

std::string_view DescriptionOf(InfoItemType type) {
    switch (type) {
        case InfoItemType::None: break;
        case InfoItemType::Spins: return "race_info_item_spin";
        case InfoItemType::AirTime: return "race_info_item_air_time";
        case InfoItemType::PerfectNitros: return "race_info_item_perfect_nitro";
        case InfoItemType::Shockwaves: return "race_info_item_shockwave";
        case InfoItemType::NitroTime: return "race_info_item_nitro_time";
        case InfoItemType::NitroBottle: return "race_info_item_nitro_bottles";
    }
    // `None` has no key and ends here with its enum name.
    return EnumName(type);
}

void RaceInfoItem::Init(InfoItemType type, float initialValue) {
    _type = type;
    _initialValue = initialValue;
    _labelText->SetText(GetDescription(type));
    SetActive(true);
    _smartAnimation->StartAnimations();
}

void RaceInfoItem::SetValue(float value) {
    // The change that opened the line counts as one.
    const float shown = value - _initialValue + 1;
    // Times show from the first change, counts only from the second. A line opened at 4 spins gets
    // 4 - 4 + 1 = 1 and shows no count; at 5 spins it reads "x2".
    if (_type == InfoItemType::AirTime || _type == InfoItemType::NitroTime) {
        _labelText->SetText(fmt::format("{}: {:.2f}s", GetDescription(_type), shown));
    } else if (shown >= 2) {
        _countText->SetText("x" + FormatWithCommas(std::int64_t(shown)));
        // The room opens once per showing; later counts change only the text.
        if (!_countRoom->IsActive()) ShowCountText();
    }
    // Each change starts the three seconds again.
    _hideTimer.Dispose();
    _hideTimer = SecondsTimer(*this, StaySeconds, [this] { Hide(); });
}

void RaceInfoItem::ShowCountText() const {
    // The name slides aside as the count's room opens.
    const auto open = [this](float width) { _countRoom->Ui().SetWidth(width); };
    open(0);
    _countRoom->SetActive(true);
    TweenValue(*_countRoom, 0.F, CountWidth, CountSlideSeconds, open);
}

void RaceInfoItem::Hide() {
    // RaceInfoPanel looks for `None` when it needs a free line.
    _type = InfoItemType::None;
    _countRoom->SetActive(false);
    SetActive(false);
}

}  // namespace velorun
