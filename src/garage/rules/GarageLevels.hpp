/*
 * Declares the saved garage record and the class that turns its points into a level. Only points
 * are stored, and the level is worked out again from the config at each start and each gain.
 * Granted levels are stored too, so a restart does not grant them twice.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

class IPopupManager;
class IRewardManager;

struct GarageRepository {
    // The car a new record starts with, before any other has been used.
    CarId LastUsedCar = CarId::VoitureNoire;
    int Points = 0;
    /// The levels whose pack has been granted.
    std::vector<int> RewardedLevels;

    void Describe(Archive& archive);
};

/// The garage's own record: its points, its level and that level's reward.
class GarageLevels : public virtual IGarageManager, public ManagerWithRepository<GarageRepository> {
public:
    GarageLevels() : ManagerWithRepository("LLUsGarggeCarKKK") {}

    const ReactiveProperty<int>& Level() const override { return _level; }
    // Fires after every AddGaragePoints, even when the level stays the same.
    const ReactiveCommand<>& Updated() const override { return _updated; }
    const CarConfig& GetLastUsedCarConfig() const override { return GetConfig(_repository.LastUsedCar); }
    void SetLastUsedCarConfig(CarId id) override;
    const std::vector<GarageLevel>& GetGarageLevels() const override { return _config->Levels; }
    int GetGaragePoints() const override { return _repository.Points; }
    void AddGaragePoints(int points) override;
    int GetGarageNextLevelPoints() const override;
    std::vector<CarId> GetCarsForCurrentGarageLevel() const override;
    std::vector<CarId> GetNotMaxedCarsForCurrentGarageLevel() const override;
    float GetSpecMaxValue(SpecType spec) const override { return _config->GetSpecMaxValue(spec); }

protected:
    // For the derived class to call before anything that reads the level config.
    void StartLevels();

private:
    void RewardUpTo(int level);
    bool IsRewarded(int level) const;

    Inject<IPopupManager> _popups;
    Inject<IRewardManager> _rewards;
    // Null until StartLevels; GetGarageLevels, GetSpecMaxValue and AddGaragePoints dereference it
    // unchecked.
    const GarageConfig* _config = nullptr;
    ReactiveProperty<int> _level;
    ReactiveCommand<> _updated;
};

}  // namespace velorun
