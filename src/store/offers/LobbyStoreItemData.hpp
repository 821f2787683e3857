#pragma once

#include <string>

#include "core/products/Product.hpp"
#include "platform/purchases/IPurchaseService.hpp"
#include "store/ButtonAction.hpp"

namespace velorun {

struct LevelConfig;

/// One offer of the home page's banner, from the configuration or from the server. An offer with a negative price, or
/// with a race on a level that does not exist, does not read.
struct LobbyStoreItemData : ProductLists {
    std::string Id;
    /// Set only for an offer that costs real money.
    std::string AndroidProductId;
    ProductKind ProductType = ProductKind::Consumable;
    /// How many times its price the offer is worth, when that is to be shown.
    int Value = 0;
    int Price = 0;
    velorun::CurrencyType CurrencyType = CurrencyType::Coin;
    int AvailableXpLevel = 0;
    int AvailableGarageLevel = 0;
    std::string TitleKey;
    std::string DescriptionKey;
    std::string ButtonTextKey;
    std::string Url;
    /// A rewarded race is on "Miami City" and "Level 7", or else on a random level.
    std::string Environment;
    std::string Level;
    bool RandomLevel = false;
    bool HasButton = false;
    bool ShowOnlyOnce = false;
    bool ShowOnlyOnceDuringSession = false;
    bool AvailableOnlyOnce = false;
    bool AvailableOnlyOnceDuringSession = false;
    velorun::ButtonAction ButtonAction = ButtonAction::Buy;

    // Part of the file's format, but not shown.
    std::string AppleProductId;
    std::string Title;
    std::string Description;
    std::string ButtonText;

    const std::string& ProductId() const { return AndroidProductId; }
    bool IsForRealMoney() const { return !AndroidProductId.empty(); }
    /// The rewarded race's level, drawn anew each time when it is random. Null when there is none.
    const LevelConfig* PickLevel() const;

    void Describe(Archive& archive);
};

}  // namespace velorun
