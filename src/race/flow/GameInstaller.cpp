/*
 * Connects the parts of a race: pieces of the scene go in as instances, the controllers as types
 * paired with the interface through which others inject them. This lets controllers refer to each
 * other in both directions, as GameController and GameIntroController do.
 */
#include "core/flow/SceneInstaller.hpp"
#include "race/camera/CameraController.hpp"
#include "race/camera/CameraView.hpp"
#include "race/duel/MatchController.hpp"
#include "race/flow/GameController.hpp"
#include "race/flow/GameIntroController.hpp"
#include "race/flow/PositionController.hpp"
#include "race/flow/RaceContext.hpp"
#include "race/goals/RaceGoalsController.hpp"
#include "race/hud/RaceInterface.hpp"
#include "race/input/InputController.hpp"
#include "race/level/AiOpponentController.hpp"
#include "race/level/CarController.hpp"
#include "race/level/LevelController.hpp"
#include "race/scenery/RandomPropSpawn.hpp"
#include "race/track/MapMarker.hpp"
#include "race/track/RoadStyle.hpp"
#include "race/track/StartPoint.hpp"

namespace velorun {
namespace {

/// Fills the container of a race scene. The `Node` that it binds is the root, for whatever the controllers create.
/// Start steps run in this order.
class GameInstaller final : public SceneInstaller {
    void InstallBindings(Container& container) override {
        container.BindInstance(*_startPoint);
        container.BindInstance(*_cameraView);
        container.BindInstance(*_roadStyle);
        container.BindInstance(GetNode());
        container.Bind<MapMarkers>();
        container.Bind<KeptProps>();
        // Gives the cars their race: Nitro, for one, reads its start and pause through this
        // interface.
        container.Bind<RaceContext, IRaceContext>();

        // Goes before the intro and the cars, so that it already listens when IntroFinished or
        // CarReady fires.
        container.Bind<GameController, IGameController>();
        container.Bind<GameIntroController, IGameIntroController>();
        container.Bind<CarController, ICarController>();
        container.Bind<CameraController, ICameraController>();
        container.Bind<InputController, IInputController>();
        container.Bind<AiOpponentController, IAiOpponentController>();
        container.Bind<PositionController, IPositionController>();
        container.Bind<LevelController, ILevelController>();
        container.Bind<RaceGoalsController, IRaceGoalsController>();
        // Bound for any kind of race: outside Multiplayer its start step returns at once,
        // IsGuest() stays false and IsDecided() true.
        container.Bind<MatchController, IMatchController>();
        InstallRaceInterface(container, GetNode());
    }

    Child<StartPoint> _startPoint{*this, "start-point"};
    Child<CameraView> _cameraView{*this, "cameras"};
    Child<RoadStyle> _roadStyle{*this, "road-style"};
};

const ComponentType<GameInstaller> GameInstallerType;

}  // namespace
}  // namespace velorun
