/*
 * Declares the popup that offers a car's unlock or next star. Init picks which of the two sets of
 * title and button is shown, and the click handlers then act on the car it stored.
 */
#pragma once

#include "core/config/CarId.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "lobby/widgets/StarsContainer.hpp"

namespace velorun {

class IGarageManager;
struct ColorsConfig;

/// Offers the unlock, or the next star, of a car that has the cards for it.
class CarUnlockPopup final : public BasePopup {
public:
    void Init(CarId id);
    void Unlock();
    void StarUp();

private:
    Child<Node> _unlockTitle{*this, "unlock-title"};
    Child<Node> _starUpTitle{*this, "star-up-title"};
    Child<StarsContainer> _starsContainer{*this, "stars"};
    Child<Label> _carName{*this, "name"};
    Child<Label> _rankText{*this, "rank"};
    Child<Label> _rarityText{*this, "rarity"};
    Child<Panel> _rarityBg{*this, "rarity-plate"};
    Child<Picture> _carImage{*this, "car"};
    Child<Button> _unlockButton{*this, "unlock"};
    Child<Button> _starUpButton{*this, "star-up"};
    Inject<ColorsConfig> _colorsConfig;
    Inject<IGarageManager> _garageManager;
    // Set by Init and read at the click, so Init must come before Unlock or StarUp.
    CarId _carId{};
};

}  // namespace velorun
