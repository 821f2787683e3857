#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "race/hints/GameTutorialRepository.hpp"

namespace velorun {

class Car;
class GameUI;
class ICarController;
class IGameController;
class IPopupManager;
class TimeFreeze;

/// Teaches the controls. Each hint waits for its moment, holds the race until it is dismissed, and never comes again.
class GameTutorialManager final : public ManagerWithRepository<GameTutorialRepository> {
public:
    static constexpr const char* LoadKey = "QXGmmTutMNoooRe";

    GameTutorialManager() : ManagerWithRepository(LoadKey) {}

    void Initialize() override;

private:
    void ShowControls();
    void WatchMap();
    void WatchCar(Car& car);
    void Show(GameTutorialId id);
    void CompleteTutorial(GameTutorialId id);

    Inject<GameUI> _ui;
    Inject<ICarController> _cars;
    Inject<IGameController> _game;
    Inject<IPopupManager> _popups;
    Inject<TimeFreeze> _freeze;
};

}  // namespace velorun
