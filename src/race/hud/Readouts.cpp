// The HUD's plain figures. Only its template knows them.

#include <fmt/format.h>

#include "core/flow/IGameManager.hpp"
#include "core/settings/ISettingsManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/flow/IPositionController.hpp"
#include "race/hud/CarPanel.hpp"

namespace velorun {

/// `digit-widths` are the number's widths at one, two and three digits, so that the plate does not twitch.
class SpeedPanel final : public CarPanel {
    void Read(const Attributes& attributes) override {
        attributes("digit-widths", _digitWidths);
        // ShowSpeed picks a width by index 0, 1 or 2, so a shorter list would be read past its
        // end.
        if (_digitWidths.size() != 3) attributes.Fail("digit-widths", "needs three widths");
    }

    void Follow(Car& car) override {
        car.Speed.Subscribe(*this, [this](float speed) { ShowSpeed(speed); });
        _settings->SpeedUnit().Subscribe(
            *this, [this](SpeedUnit unit) { _unitText->SetText(unit == SpeedUnit::MpH ? "MpH" : "KM/H"); });
    }

    // Takes km/h. The unit is read anew on each call, so a changed setting counts from the next
    // speed on.
    void ShowSpeed(float speed) const {
        constexpr float MilesPerKilometre = 0.6213712F;
        if (_settings->SpeedUnit().Value() == SpeedUnit::MpH) speed *= MilesPerKilometre;
        // The width is chosen after the conversion, from the number that will be shown: 160 km/h
        // is about 99.4 mph, which takes the two-digit width and reads "99". Cutting the fraction
        // keeps 9.9 at one digit, where rounding would need two.
        _text->Ui().SetWidth(_digitWidths[speed < 10 ? 0 : speed < 100 ? 1 : 2]);
        _text->SetText(std::to_string(int(speed)));
    }

    Child<Label> _text{*this, "speed"};
    Child<Label> _unitText{*this, "unit"};
    Inject<ISettingsManager> _settings;
    std::vector<float> _digitWidths;
};

// Shows the player's place among the cars, such as "2/4". The total is read when the place
// changes, so a car that joins later appears in it at the next change.
class PositionPanel final : public Component {
    void Prepare() override {
        _positions->PlayerPosition().Subscribe(*this, [this](int position) {
            // Until there is a place above 0, the text stays as it was.
            if (position > 0) _text->SetText(fmt::format("{}/{}", position, _positions->Cars().size()));
        });
    }

    Child<Label> _text{*this, "place"};
    Inject<IPositionController> _positions;
};

// Shows in every mode but the endless one, where DistancePanel shows instead.
class RaceTimePanel final : public CarPanel {
    void Setup() override { SetActive(_gameManager->GameplayType != GameplayType::Endless); }

    void Update() override {
        // The time is polled each frame, and without a car the text is left alone.
        if (const Car* car = PlayerCar()) _text->SetText(FormatRaceTime(car->RacingTime));
    }

    Child<Label> _text{*this, "time"};
    Inject<IGameManager> _gameManager;
};

class DistancePanel final : public CarPanel {
    void Setup() override { SetActive(_gameManager->GameplayType == GameplayType::Endless); }

    void Update() override {
        const Car* car = PlayerCar();
        if (!car) return;
        // The car's world x serves as the distance, one unit to the metre. Behind x = 0 the last
        // text stays, so no negative distance is shown.
        const float x = car->GetNode().WorldPosition().x;
        // The tag gives every character the same width, which keeps the figure from shifting as
        // its digits change.
        if (x >= 0) _text->SetText(fmt::format("<mspace=0.7em>{}</mspace>m", FormatWithCommas(int(x))));
    }

    Child<Label> _text{*this, "distance"};
    Inject<IGameManager> _gameManager;
};

class CoinPanel final : public Component {
    void Prepare() override {
        _game->CollectedCoinsAmount().Subscribe(*this, [this](int coins) { _text->SetText(FormatWithCommas(coins)); });
    }

    Child<Label> _text{*this, "race-coins"};
    Inject<IGameController> _game;
};

/// The speed cameras' limit, as a road sign would round it.
class SpeedCameraMarker final : public Component {
    void Prepare() override {
        // The two figures stand for nearly the same speed, as 100 mph is about 160.9 km/h.
        _settings->SpeedUnit().Subscribe(
            *this, [this](SpeedUnit unit) { _text->SetText(unit == SpeedUnit::MpH ? "100" : "160"); });
    }

    Child<Label> _text{*this, "limit"};
    Inject<ISettingsManager> _settings;
};

const ComponentType<SpeedPanel> SpeedPanelType;
const ComponentType<PositionPanel> PositionPanelType;
const ComponentType<RaceTimePanel> RaceTimePanelType;
const ComponentType<DistancePanel> DistancePanelType;
const ComponentType<CoinPanel> CoinPanelType;
const ComponentType<SpeedCameraMarker> SpeedCameraMarkerType;

}  // namespace velorun
