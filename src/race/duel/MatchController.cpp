#include "race/duel/MatchController.hpp"

#include "core/account/IAccountManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/time/Timers.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "platform/rooms/IRoomService.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/flow/IPositionController.hpp"
#include "race/level/IAiOpponentController.hpp"
#include "race/level/ICarController.hpp"

namespace velorun {

namespace {

/// How long the first car over the line stays in the room. Its leaving ends the other's race.
constexpr float SecondsToLeave = 1;

/// How long a car over the line waits for the relay to pass its finish on, before the link counts as lost. Sooner than
/// it would time out, and even with a relay that answers but says nothing.
constexpr float SecondsToVerdict = 3;

Pose PoseOf(const Car& car) {
    return {car.Body().Position(), car.Body().Rotation()};
}

/// Sends its car's pose to the room.
class PoseSender final : public Component {
public:
    PoseSender(const Car& car, int viewId) : _car(car), _viewId(viewId) {}

private:
    void PhysicsStep() override { _rooms->SendPose(_viewId, PoseOf(_car), Clock::StepSeconds); }

    Inject<IRoomService> _rooms;
    const Car& _car;
    int _viewId;
};

}  // namespace

void MatchController::Initialize() {
    if (_gameManager->GameplayType != GameplayType::Multiplayer) return;
    _isGuest = !_rooms->IsMasterClient();
    _game->Started().WhenTrue(*this, [this] { _match->RaceStarted(); });
    _match->OnOpponentLeft().Subscribe(*this, [this] { EndEarly(1); });
    _match->OnLinkLost().Subscribe(*this, [this] { EndEarly(2); });
    _cars->CarReady().Subscribe(*this, [this] {
        ShareCar(*_cars->Car());
        _match->OpponentData().Subscribe(*this, [this](const std::optional<MatchCarData>& data) {
            if (data) ShowOpponent(*data);
        });
    });
}

void MatchController::ShareCar(Car& car) {
    const std::optional<int> view = _rooms->AllocateViewId();
    if (!view) return;
    const MatchCarData data{PoseOf(car), *view, car.Config().Id, _account->Name().Value(), _multiplayer->Score()};
    _rooms->RaiseEvent(std::uint8_t(MatchEventCode::PlayerJoined), data.Write(), {.AddToRoomCache = true});
    car.GetNode().Add<PoseSender>(car, *view);
    car.TriggerEntered.Subscribe(*this, [this](const Handle<Collider>& trigger) {
        if (trigger && trigger->HasTag("Finish") && !_game->Failed()) CrossLine();
    });
}

void MatchController::ShowOpponent(const MatchCarData& data) {
    _replica = &_cars->CreateMultiplayerCar(data);
    EveryFrame(*this, [this, view = data.ViewId] {
        // On real time: the other player does not stop for this one's pause.
        const std::optional<Pose> pose = _rooms->FollowPose(view, Time::RealDelta());
        if (pose && IsOnTrack(*pose)) _replica->Body().SetPose(pose->Position, pose->Angle);
    });
    _match->IsOpponentJoined().SubscribeToChanges(*this, [this] {
        _positions->RemoveCar(*_replica);
        _opponents->RemoveCar(*_replica);
    });
}

void MatchController::CrossLine() {
    if (!_match->IsReady().Value() || std::exchange(_crossed, true)) return;
    _rooms->RaiseEvent(std::uint8_t(MatchEventCode::Finish), {}, {.To = Receivers::All});

    _awaitingVerdict = true;
    OnceWhen(
        *this, [this] { return _match->FinishingPlace().has_value(); }, [this] { Settle(*_match->FinishingPlace()); });
    // No word from the relay: it has not taken this finish, so for the other player this car is still on the road.
    SecondsTimerNoTimeScale(*this, SecondsToVerdict, [this] {
        if (_awaitingVerdict) _match->GiveUpOnTheRelay();
    });
}

void MatchController::Settle(int place) {
    if (!_awaitingVerdict) return;
    Decide(place);
    SecondsTimerNoTimeScale(*this, SecondsToLeave, [this] { _match->Disconnect(); });
}

void MatchController::EndEarly(int placeUnlessFinished) {
    if (_game->HasEnded() && !_awaitingVerdict) return;
    _game->FinishGame();
    Decide(_match->FinishingPlace().value_or(placeUnlessFinished));
}

void MatchController::Decide(int place) {
    _awaitingVerdict = false;
    _positions->SetPlayerPosition(place);
    if (!_match->IsOpponentJoined().Value()) return;

    _replica->Position = place == 1 ? 2 : 1;
    Car& second = place == 1 ? *_replica : *_cars->Car();
    _positions->RemoveCar(second);
    _positions->AddCar(second);
}

}  // namespace velorun
