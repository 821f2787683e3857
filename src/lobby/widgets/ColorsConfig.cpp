/*
 * Loads the palette and answers lookups in it. The Entries table ties an id to the member that
 * holds its colour, and both Describe and GetColor go through it, so loading and lookup agree on
 * the pairs.
 */
#include "lobby/widgets/ColorsConfig.hpp"

#include "engine/data/Archive.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/templates/Templates.hpp"

namespace velorun {

namespace {

using enum ColorsConfig::ColorId;

struct Entry {
    ColorsConfig::ColorId id;
    Color ColorsConfig::*member;
};

// A new id needs a row here, or it is not loaded and GetColor answers with BrandColor. WhiteColor
// has none because GetColor handles it first. The file's key is the id's name, so
// DisabledLineColor is read from "DisabledBorderColor".
constexpr Entry Entries[]{
    {DarkBgColor, &ColorsConfig::DarkBgColor},
    {LightBgColor, &ColorsConfig::LightBgColor},
    {LineColor, &ColorsConfig::LineColor},
    {MediumBgColor, &ColorsConfig::MediumBgColor},
    {GreenColor, &ColorsConfig::GreenColor},
    {RedColor, &ColorsConfig::RedColor},
    {OrangeColor, &ColorsConfig::OrangeColor},
    {CollectColor, &ColorsConfig::CollectColor},
    {DisabledColor, &ColorsConfig::DisabledColor},
    {DisabledTextColor, &ColorsConfig::DisabledTextColor},
    {DisabledBorderColor, &ColorsConfig::DisabledLineColor},
    {BrandColor, &ColorsConfig::BrandColor},
    {BorderColor, &ColorsConfig::BorderColor},
    {ScreenDarkBgColor, &ColorsConfig::ScreenDarkBgColor},
    {SpecialTicketColor, &ColorsConfig::SpecialTicketColor},
};

// The archive holds a colour's name, not its value. The theme must know that name by the time the
// config is read, or the archive fails with the key and the name.
Color ReadNamed(Archive& archive, std::string_view key) {
    std::string name;
    archive.Required(key, name);
    const auto color = Inject<Templates>()->GetTheme().FindColor(name);
    if (!color) archive.Fail(std::string(key) + ": there is no colour \"" + name + "\"");
    return *color;
}

}  // namespace

Color ColorsConfig::GetColor(ColorId id) const {
    if (id == ColorId::WhiteColor) return Color::White;
    const auto* entry = std::ranges::find(Entries, id, &Entry::id);
    return entry == std::end(Entries) ? BrandColor : this->*entry->member;
}

Color ColorsConfig::GetCarPartDefaultColor(CarPartId part) const {
    return CarPartsDefaultColors.contains(part) ? CarPartsDefaultColors.at(part) : Color::Clear;
}

Color ColorsConfig::GetTicketColor(TicketType type) const {
    return TicketColors.contains(type) ? TicketColors.at(type) : Color::White;
}

void ColorsConfig::Describe(Archive& archive) {
    for (const auto& [id, member] : Entries) this->*member = ReadNamed(archive, EnumName(id));
    // Each rarity gets its entry here, which GetRarityColor relies on: it uses at(), which throws
    // for a missing key.
    for (const Rarity rarity : EnumValues<Rarity>()) RarityColors[rarity] = ReadNamed(archive, EnumName(rarity));
    archive("CarPartsDefaultColors", CarPartsDefaultColors);
    archive("TicketColors", TicketColors);
}

}  // namespace velorun
