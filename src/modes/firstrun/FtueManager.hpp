/*
 * Declares the first race's settings, the two flags saved about it, and the manager that moves
 * from one flag to the other.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "core/products/Product.hpp"
#include "modes/firstrun/IFtueManager.hpp"

namespace velorun {

class IGameManager;
class IPendingRewards;
class IPopupManager;
class IPrivacyManager;
class SceneManager;
struct LevelConfig;

struct FtueConfig {
    CarId Car = CarId::Camry;
    const velorun::LevelConfig* LevelConfig = nullptr;
    Blueprint RewardBlueprints;

    void Describe(Archive& archive);
};

// Played without Rewarded means that the reward is still owed, and the next start hands it over.
struct FtueRepository {
    bool Played = false;
    bool Rewarded = false;

    void Describe(Archive& archive);
};

class FtueManager final : public IFtueManager, public ManagerWithRepository<FtueRepository> {
public:
    FtueManager() : ManagerWithRepository("QXFtuPPE") {}

    void Initialize() override;
    void CompletePlayFtue() override;

private:
    // Puts Play off until no popup is visible and no game is loaded.
    void PlayWhenFree();
    void Play();
    void Reward();

    Inject<IGameManager> _game;
    Inject<IPendingRewards> _pending;
    Inject<IPopupManager> _popups;
    Inject<IPrivacyManager> _privacy;
    Inject<SceneManager> _scenes;
    // A copy, filled by Initialize before anything here can start the race or pay.
    FtueConfig _config;
};

}  // namespace velorun
