/*
 * Holds the state of one race behind read-only accessors and changes it from its own subscriptions
 * or through FinishGame(). `_started` goes from false to true and back, while `_finished` and
 * `_failed` are never reset, so an instance serves a single race.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/flow/IGameController.hpp"

namespace velorun {

class Car;
class Collider;
class IAnalyticsManager;
class ICameraController;
class ICarController;
class IGameIntroController;
class IGamePauseManager;
class IGameResultsManager;
class Input;

class GameController final : public IGameController, public Service {
public:
    void Initialize() override;

    // Also false before any ending, so it tells a finish from a failure only once HasEnded() is
    // true.
    bool Failed() const override { return _failed; }
    const std::vector<std::string>& CollectedCoins() const override { return _collectedCoins; }
    const ReactiveProperty<int>& CollectedCoinsAmount() const override { return _collectedCoinsAmount; }
    const ReactiveProperty<bool>& Started() const override { return _started; }
    const ReactiveCommand<>& Finished() const override { return _onFinished; }
    bool HasEnded() const override { return _finished; }

    void FinishGame() override { End(Ending::Finish); }

private:
    enum class Ending { Finish, Failure };

    void Watch(Car& car);
    void EnterTrigger(const Collider& trigger);
    void End(Ending ending);

    Inject<IGameIntroController> _intro;
    Inject<ICarController> _cars;
    Inject<ICameraController> _cameras;
    Inject<IGamePauseManager> _pause;
    Inject<IGameResultsManager> _results;
    Inject<IAnalyticsManager> _analytics;
    Inject<Input> _input;

    ReactiveProperty<bool> _started;
    ReactiveCommand<> _onFinished;
    // The value and not the count: three coins make 300 here and three keys in `_collectedCoins`.
    ReactiveProperty<int> _collectedCoinsAmount;
    std::vector<std::string> _collectedCoins;
    bool _failed = false;
    bool _finished = false;
};

}  // namespace velorun
