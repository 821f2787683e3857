/*
 * Shows each hint the first time its moment comes, such as the start, a new marker on the map, a
 * jump point or enough nitro. Initialize loads the record of hints already shown and subscribes to
 * those events, which lead to Show. Show records the hint, holds the time and lets it go when the
 * hint is hidden. The controls popup takes its own path, because Show refuses everything until the
 * race has started.
 */
#include "race/hints/GameTutorialManager.hpp"

#include "core/flow/IGameManager.hpp"
#include "engine/physics/Collider.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/hints/TutorialsView.hpp"
#include "race/hud/ComingMarker.hpp"
#include "race/hud/GameUI.hpp"
#include "race/hud/Map.hpp"
#include "race/level/ICarController.hpp"
#include "race/pause/TimeFreeze.hpp"

namespace velorun {

namespace {

constexpr float NitroHintFill = 0.2F;
constexpr float NitroHintDelay = 0.5F;

}  // namespace

void GameTutorialManager::Initialize() {
    // The other player would drive on while a hint holds the time.
    if (Inject<IGameManager>()->GameplayType == GameplayType::Multiplayer) return;
    // Has to come before the first IsCompleted, or hints from earlier sessions would count as new.
    Load();
    if (!_repository.IsCompleted(GameTutorialId::ControlsInfo)) ShowControls();
    _game->Started().WhenTrue(*this, [this] { Show(GameTutorialId::TapToAccelerate); });
    _cars->CarReady().Subscribe(*this, [this] { WatchCar(*_cars->Car()); });
    WatchMap();
}

void GameTutorialManager::ShowControls() {
    CompleteTutorial(GameTutorialId::ControlsInfo);
    _popups->ShowPopup("ControlsInfoPopup", [self = Handle(this)](BasePopup& popup) {
        // The popup may be built after this manager has gone, hence the handle.
        if (!self) return;
        self->_freeze->Hold();
        popup.OnHide.Subscribe(*self, [self] { self->_freeze->Release(); });
    });
}

void GameTutorialManager::WatchMap() {
    const Map& map = *_ui->GetNode().GetInChildren<Map>();
    map.OnNewObject.Subscribe(*this, [this](MapMarkerType type) {
        // Types up to Opponent are cars, which need no explaining.
        if (type > MapMarkerType::Opponent) Show(GameTutorialId::MapInfo);
        if (type == MapMarkerType::Finish) Show(GameTutorialId::TapToBrake);
    });
    map.Warning().OnBlinking.Subscribe(*this, [this] { Show(GameTutorialId::ComingMarker); });
}

void GameTutorialManager::WatchCar(Car& car) {
    car.TriggerEntered.Subscribe(*this, [this](const Handle<Collider>& trigger) {
        if (trigger && trigger->HasTag("JumpPoint")) Show(GameTutorialId::TapToSpin);
    });
    // Once the hint has been shown there is no reason to keep looking at the nitro.
    if (_repository.IsCompleted(GameTutorialId::TapToUseNitro)) return;
    // The condition is looked at later and repeatedly, so the car is held by a handle that can
    // turn null. After the delay Show checks the race again, so one that ended meanwhile brings up
    // no hint and the hint stays unrecorded.
    OnceWhenSeen(
        *this, [car = Handle(car)] { return car && car->CollectedNitro.Value() > NitroHintFill; },
        [this] { SecondsTimer(*this, NitroHintDelay, [this] { Show(GameTutorialId::TapToUseNitro); }); });
}

void GameTutorialManager::Show(GameTutorialId id) {
    // Outside the running race the HUD is hidden, and nobody could dismiss a hint that holds the time.
    if (_repository.IsCompleted(id) || !_game->Started().Value()) return;
    // Recorded before it appears, so the same event firing again while the hint is up is turned
    // away. That also leaves one OnHide subscription for each hint, and so one Release for each
    // Hold.
    CompleteTutorial(id);
    _freeze->Hold();
    _ui->GetNode().GetInChildren<TutorialsView>()->ShowTutorial(id).OnHide.Subscribe(*this,
                                                                                     [this] { _freeze->Release(); });
}

void GameTutorialManager::CompleteTutorial(GameTutorialId id) {
    _repository.CompleteTutorial(id);
    Save();
}

}  // namespace velorun
