/*
 * Presents the next star of a car and starts the purchase. A car with no stars gets the unlock
 * wording and button, any other the star-up pair. Either button hides the popup before it calls
 * the garage.
 */
#include "garage/popups/CarUnlockPopup.hpp"

#include "core/localization/EnumExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/panels/RankContainer.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<CarUnlockPopup> CarUnlockPopupType;

void CarUnlockPopup::Init(CarId id) {
    _carId = id;
    const CarConfig& car = _garageManager->GetConfig(id);
    const int stars = _garageManager->GetStars(id);
    for (Node* node : {_unlockTitle.Get(), &_unlockButton->GetNode()}) node->SetActive(stars == 0);
    for (Node* node : {_starUpTitle.Get(), &_starUpButton->GetNode()}) node->SetActive(stars > 0);

    // Shows the result of accepting: a car with 2 of 5 stars is drawn with 3, and the rank text
    // runs from the maximum at 2 stars to that at 3.
    _starsContainer->Init(stars + 1, int(car.Stars.size()));
    _carImage->SetSource(car.FullIcon());
    _carName->SetText(car.Name);
    _rankText->SetText(
        FormatRank(_garageManager->GetStarMaxRank(car, stars), _garageManager->GetStarMaxRank(car, stars + 1), {}));
    _rarityText->SetText(GetDescription(car.Rarity));
    _rarityBg->SetColor(_colorsConfig->GetRarityColor(car.Rarity));

    _unlockButton->Clicked.Subscribe(*this, [this] { Unlock(); });
    _starUpButton->Clicked.Subscribe(*this, [this] { StarUp(); });
}

void CarUnlockPopup::Unlock() {
    // Hidden first, because a successful unlock opens a popup of its own.
    Hide();
    _garageManager->UnlockCar(_carId);
}

void CarUnlockPopup::StarUp() {
    Hide();
    _garageManager->StarUpCar(_carId);
}

}  // namespace velorun
