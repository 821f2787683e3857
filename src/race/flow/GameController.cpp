/*
 * Turns the car's triggers and collisions, the end of the intro and the loss of focus into the
 * state of the race. Every ending, FinishGame() included, passes through End(), where the first
 * one wins. The car is watched only once it is ready, and End() relies on it being there to stop.
 */
#include "race/flow/GameController.hpp"

#include "core/analytics/IAnalyticsManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/time/Timers.hpp"
#include "race/camera/ICameraController.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameIntroController.hpp"
#include "race/level/ICarController.hpp"
#include "race/pause/IGamePauseManager.hpp"
#include "race/results/IGameResultsManager.hpp"
#include "race/track/Coin.hpp"

namespace velorun {
namespace {

/// After hitting a police car the player has this long to get above this speed, in km/h.
constexpr float GetawaySeconds = 5;
constexpr float GetawaySpeed = 10;

}  // namespace

void GameController::Initialize() {
    _cars->CarReady().Subscribe(*this, [this] { Watch(*_cars->Car()); });
    // A race that ended during its countdown must not start afterwards.
    _intro->IntroFinished().Subscribe(*this, [this] { _started.Set(!_finished); });
    _analytics->LogGameStart();
    _input->ApplicationPaused.Subscribe(*this, [this](bool inBackground) {
        if (inBackground) _pause->Pause();
    });
    // The player has gone to another program, and would come back to a race that went on without them.
    _input->FocusChanged.Subscribe(*this, [this](bool focused) {
        if (!focused) _pause->Pause();
    });
}

void GameController::Watch(Car& car) {
    car.TriggerEntered.Subscribe(*this, [this](const Handle<Collider>& trigger) {
        if (trigger) EnterTrigger(*trigger);
    });
    car.CollisionEntered.Subscribe(*this, [this, &car](const Handle<Collider>& other) {
        if (!other || !other->HasTag("PoliceCar")) return;
        // The speed is read once, when the time is up: a car then doing 12 km/h got away and one
        // doing 10 fails, whatever either did in between.
        SecondsTimer(*this, GetawaySeconds, [this, &car] {
            if (car.Speed.Value() <= GetawaySpeed) End(Ending::Failure);
        });
    });
}

void GameController::EnterTrigger(const Collider& trigger) {
    if (trigger.HasTag("Hole")) End(Ending::Failure);
    if (trigger.HasTag("Finish")) FinishGame();
    if (!trigger.HasTag("Coin")) return;

    Coin& coin = *trigger.GetNode().GetInParents<Coin>();
    // A coin that refuses to be collected adds neither key nor value.
    if (!coin.Collect()) return;
    _collectedCoins.push_back(coin.Key());
    _collectedCoinsAmount.Set(_collectedCoinsAmount.Value() + CoinValue);
}

void GameController::End(Ending ending) {
    // Set before the calls below, so that a listener of theirs that leads back into End() changes
    // nothing.
    if (std::exchange(_finished, true)) return;
    // Comes before `_started` changes and the results show, so that whoever reacts to them reads
    // the right Failed().
    _failed = ending == Ending::Failure;
    _cars->Car()->Stop();
    _cameras->SetCloseCamera();
    _started.Set(false);
    if (!_failed) _onFinished.Execute();
    _results->Show();
}

}  // namespace velorun
