/*
 * Serves the experience straight from the repository, so the getters reflect a change as soon as
 * `AddPoints` has made it. The price of the next level is not stored but worked out from the
 * current level and the config, which `Initialize` must load before points are added.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "garage/xp/IXpManager.hpp"

namespace velorun {

class IGameManager;
class IPopupManager;
class IRewardManager;
class ITimeService;

struct XpConfig {
    // Must be above 0: at 0 each level would be free, and `Progress` would divide by zero.
    int PointsPerLevel = 0;

    // With 100 per level, level 3 costs 300. At level 1,000,000 the product fits an `int` only up
    // to 2147 per level.
    int GetLevelUpPoints(int level) const { return level * PointsPerLevel; }
    void Describe(Archive& archive) { archive.Required("PointsPerLevel", PointsPerLevel); }
};

class XpManager final : public IXpManager, public ManagerWithRepository<XpData> {
public:
    XpManager() : ManagerWithRepository("KEZziqPOfbq") {}

    void Initialize() override;

    const ReactiveCommand<>& Updated() const override { return _updated; }
    const ReactiveCommand<>& LevelUp() const override { return _levelUp; }
    int Level() const override { return _repository.Level; }
    int Points() const override { return _repository.Points; }
    int LevelUpPoints() const override { return _config.GetLevelUpPoints(Level()); }
    const std::vector<XpData::LevelData>& Levels() const override { return _repository.Levels; }
    void AddPoints(int points) override;

private:
    void GainLevel();
    void ShowLevelUpIfDue();

    Inject<IGameManager> _game;
    Inject<IPopupManager> _popups;
    Inject<IRewardManager> _rewards;
    Inject<ITimeService> _time;
    XpConfig _config;
    ReactiveCommand<> _updated;
    ReactiveCommand<> _levelUp;
    // Kept in memory only, so a popup still due is lost when the program ends, while the level
    // itself is saved.
    bool _showLevelUp = false;
};

}  // namespace velorun
