#pragma once

#include <string>

#include "core/products/Product.hpp"
#include "store/ButtonAction.hpp"

namespace velorun {

enum class ShowType { Once, EveryLaunch };

/// A message from the server: a picture, and perhaps a button. Keys that the game does not act on are passed over.
struct CrmData {
    std::string Id;
    /// Follows the server's base address.
    std::string ImageUrl;
    /// The key, when there is one, goes before the text.
    std::string ButtonText;
    std::string ButtonTextKey;
    velorun::ButtonAction ButtonAction = ButtonAction::Close;
    /// The address for `OpenUrl`.
    std::string ActionString;

    // What `Reward` gives.
    velorun::ProductType ProductType = ProductType::Currency;
    velorun::CurrencyType CurrencyType = CurrencyType::Coin;
    velorun::PackId PackId = PackId::Standard;
    velorun::CarId CarId = CarId::Camry;
    velorun::SpecType SpecType = SpecType::TopSpeed;
    velorun::Rarity Rarity = Rarity::Common;
    int RewardAmount = 1;

    velorun::ShowType ShowType = ShowType::Once;
    int RequireXpLevel = 0;
    int RequireGarageLevel = 0;
    /// Seconds from the picture's arrival to the popup.
    float Delay = 0;
    bool ShowOnlyOnLaunch = false;
    bool HasCloseButton = false;
    bool HasEnterButton = false;

    /// One product, or none for fuel and tickets, which a message cannot give.
    std::vector<Product> Rewards() const;
    void Describe(Archive& archive);
};

}  // namespace velorun
