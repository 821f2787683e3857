/*
 * Shows one car with its card, progress and stars. Enabling the page asks the garage for the last
 * used car and redraws everything; in between, an inventory signal about that same car refreshes
 * only the part drawn by ShowProgress. Both paths rest on _shown, which is empty until the first
 * enable.
 */
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "lobby/cards/Card.hpp"
#include "lobby/cards/CardProgressBar.hpp"
#include "lobby/home/LobbyScreen.hpp"
#include "lobby/widgets/CarContainer.hpp"
#include "lobby/widgets/StarsContainer.hpp"
#include "lobby/widgets/TextWithMark.hpp"

namespace velorun {

/// The first page: the car that was last raced.
class LobbyCareerScreen final : public LobbyScreen {
    void Setup() override {
        _inventory->CarUpdated().Subscribe(*this, [this](CarId id) {
            // An empty _shown equals no id, so a signal before the first enable cannot reach the
            // dereferences in ShowProgress.
            if (id == _shown) ShowProgress();
        });
    }

    /// A race or the garage may have changed the car or its paint while the page was away.
    void OnEnable() override {
        const CarConfig& car = _garage->GetLastUsedCarConfig();
        // The exchange stores the new id and yields the old one: the same car is only repainted,
        // another one is set up anew. It must come before ShowProgress, which reads _shown.
        std::exchange(_shown, car.Id) == car.Id ? _carContainer->Repaint() : _carContainer->Init(car);
        _carNameText->SetText(car.Name);
        _card->InitCar(car, 0);
        ShowProgress();
    }

    void ShowProgress() const {
        _card->SetAddButtonActive(true);
        _cardProgressBar->Init(*_shown);
        _starsContainer->Init(_garage->GetStars(*_shown), int(_garage->GetConfig(*_shown).Stars.size()));
    }

    Child<CarContainer> _carContainer{*this, "car"};
    Child<Card> _card{*this, "card"};
    Child<CardProgressBar> _cardProgressBar{*this, "progress"};
    Child<StarsContainer> _starsContainer{*this, "stars"};
    Child<TextWithMark> _carNameText{*this, "."};
    Inject<IGarageManager> _garage;
    Inject<IInventoryManager> _inventory;
    std::optional<CarId> _shown;
};

const ComponentType<LobbyCareerScreen> LobbyCareerScreenType;

}  // namespace velorun
