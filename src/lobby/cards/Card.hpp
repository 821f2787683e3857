#pragma once

#include "core/products/Product.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

class IGarageManager;
class ILobbyController;
struct CarConfig;
struct ColorsConfig;

/// The one card that shows any countable thing, at any size of 3 by 4. Several of a kind show as a stack.
class Card final : public Component {
public:
    /// From the start of a reveal until the face shows.
    static constexpr float HalfFlipSeconds = 0.25F;

    /// Any product but a pack.
    void Init(const Product& product);
    void InitCar(CarId id, int count);
    void InitCar(const CarConfig& car, int count);
    void InitImportPart(Rarity rarity, SpecType spec, int count);
    void InitEpicImportPart(CarId id, int count);
    void InitCurrency(CurrencyType type, int amount);
    void InitFuel();
    void InitTicket(TicketType type, int amount);

    /// Only blueprints and parts have one.
    std::optional<Rarity> GetRarity() const { return _rarity; }

    /// On a car's card it shows only while the car can still gain a star.
    void SetAddButtonActive(bool active) const;
    void SetFeatured(bool featured) const { _featured->SetActive(featured); }

    /// Flips the card, and flies each further one onto the stack. A count of 0 is the card's own.
    void PlayShowAnimations(int count, Action onComplete);

private:
    struct Face {
        std::optional<Rarity> rarity;
        std::string title;
        std::string name;
        std::string picture;
        CarIconType framing = CarIconType::Full;
    };

    void Prepare() override;
    void ShowFace(const Product& product, const Face& face);
    void ShowCount(int count) const;
    Routine Reveal(int count, Action onComplete);
    void FlyIn(int unit);

    Child<Node> _container{*this, "flip"};
    Child<Picture> _frame{*this, "frame"};
    Child<Picture> _cardBack{*this, "back"};
    Child<Node> _featured{*this, "featured"};
    Child<Label> _nameText{*this, "name"};
    Child<Label> _titleText{*this, "title"};
    Child<Label> _countText{*this, "count"};
    Child<Picture> _image{*this, "image"};
    Child<Picture> _closeUp{*this, "close-up"};
    Child<Node> _countImages{*this, "stack"};
    Child<Button> _addButton{*this, "add"};
    Inject<ColorsConfig> _colorsConfig;
    Inject<IGarageManager> _garageManager;
    Inject<ILobbyController> _lobbyController;
    Product _product;
    std::optional<Rarity> _rarity;
};

}  // namespace velorun
