#pragma once

#include <map>

#include "core/config/CarId.hpp"
#include "core/products/ProductKinds.hpp"
#include "engine/math/Color.hpp"

namespace velorun {

class Archive;

/// The colours that code chooses from. In its file a colour may be given by its name in the styles.
struct ColorsConfig {
    // clang-format off
    enum class ColorId {
        DarkBgColor, LightBgColor, LineColor, MediumBgColor, GreenColor, RedColor, OrangeColor, CollectColor,
        DisabledColor, DisabledTextColor, DisabledBorderColor, WhiteColor, BrandColor, BorderColor, ScreenDarkBgColor,
        SpecialTicketColor,
    };
    // clang-format on

    Color BrandColor;
    Color ScreenDarkBgColor;
    Color DarkBgColor;
    Color MediumBgColor;
    Color LightBgColor;
    Color LineColor;
    Color BorderColor;
    Color GreenColor;
    Color RedColor;
    Color OrangeColor;
    Color CollectColor;
    Color DisabledColor;
    Color DisabledTextColor;
    Color DisabledLineColor;
    Color SpecialTicketColor;
    std::map<CarPartId, Color> CarPartsDefaultColors;
    std::map<Rarity, Color> RarityColors;
    std::map<TicketType, Color> TicketColors;

    Color GetColor(ColorId id) const;
    Color GetRarityColor(Rarity rarity) const { return RarityColors.at(rarity); }
    /// Clear when the part has none.
    Color GetCarPartDefaultColor(CarPartId part) const;
    /// White when the ticket has none.
    Color GetTicketColor(TicketType type) const;

    void Describe(Archive& archive);
};

}  // namespace velorun
