/*
 * Fills the pages shown after a race: goals, standings and failure, with a header for the player's
 * place and time. The next button only raises `OnNext`, and whoever listens decides where that
 * leads. The place and the cars come from the position controller, and whether goals or a retry
 * are offered depends on the game mode.
 */
#include "race/results/ResultsPages.hpp"

#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IPositionController.hpp"
#include "race/level/ICarController.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {

/// The player's place and time, at the head of a page.
class ResultsHeader final : public Component {
    // Reads the place and the time once, so both must be final when the header is set up.
    void Setup() override {
        const int place = _positions->PlayerPosition().Value();
        _positionText->SetText(std::to_string(place));
        _positionSuffix->SetText(place == 1 ? "ST" : place == 2 ? "ND" : place == 3 ? "RD" : "TH");
        _yourTimeText->SetText(
            _texts->GetFormattedText("race_results_your_time", FormatRaceTime(_cars->Car()->RacingTime)));
        _trophy->SetActive(place == 1);
    }

    Child<Label> _positionText{*this, "final-place"};
    Child<Label> _positionSuffix{*this, "suffix"};
    Child<Label> _yourTimeText{*this, "your-time"};
    Child<Node> _trophy{*this, "trophy"};
    Inject<ICarController> _cars;
    Inject<ILocalizationManager> _texts;
    Inject<IPositionController> _positions;
};

/// One row of the standings.
class PlayerItem final : public Component {
public:
    void Init(const Car& car) const {
        _positionText->SetText(std::to_string(car.Position));
        _nameText->SetPlainText(car.DriverName);
        _carText->SetText(car.Config().Name);
        // Someone still on the track has no final time yet and keeps this text, since the row does
        // not follow the car afterwards.
        _timeText->SetText(car.IsFinished() ? FormatRaceTime(car.RacingTime) : "RACING...");
        _highlight->SetActive(car.IsPlayer);
    }

private:
    Child<Label> _positionText{*this, "row-place"};
    Child<Label> _nameText{*this, "driver"};
    Child<Label> _carText{*this, "model"};
    Child<Label> _timeText{*this, "row-time"};
    Child<Node> _highlight{*this, "own"};
};

const ComponentType<ResultsHeader> ResultsHeaderType;
const ComponentType<PlayerItem> PlayerItemType;
const ComponentType<GoalsContainer> GoalsContainerType;
const ComponentType<PlayersContainer> PlayersContainerType;
const ComponentType<FailedContainer> FailedContainerType;

void ResultsBaseContainer::Prepare() {
    _nextButton->Clicked.Subscribe(*this, [this] { OnNext.Execute(); });
}

void GoalsContainer::Init() const {
    // Only a career level that has flags shows its goals; in other modes the page goes without
    // them.
    _goalsContainer->SetActive(_gameManager->GameplayType == GameplayType::Career && _level->FlagsCount() > 0);
    _confetti->SetActive(_positions->PlayerPosition().Value() == 1);
}

void PlayersContainer::Init() const {
    // Adds rows without removing earlier ones, so a second call would list every car twice.
    for (const Car* car : _positions->Cars()) Instantiate<PlayerItem>(*_rows).Init(*car);
}

void FailedContainer::Init(int fuel) const {
    // A retry of a two-player race would wait for a start that never comes.
    const bool repeatable = _gameManager->GameplayType != GameplayType::Multiplayer;
    const bool usesFuel = !_gameManager->DontUseFuel;
    // With 2 fuel left the retry and the fuel count show; with 0 only the empty-tank notice does.
    // A race that uses no fuel offers the retry alone, and a two-player race shows none of the
    // three.
    RetryButton->SetActive(repeatable && (fuel > 0 || !usesFuel));
    _fuelLeft->SetActive(repeatable && usesFuel && fuel > 0);
    _fuelTankIsEmptyContainer->SetActive(repeatable && usesFuel && fuel <= 0);
    _fuelText->SetText(_texts->GetFormattedText("race_results_fuel_left", fuel));
    // A negative distance is shown as 0.
    _distanceText->SetText(
        _texts->GetFormattedText("race_results_distance", FormatWithCommas(std::max(_cars->Car()->Meters(), 0))));
}

}  // namespace velorun
