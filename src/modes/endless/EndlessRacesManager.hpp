/*
 * Declares the saved record of the endless mode and the manager that answers from it together with
 * the configuration. Progress is stored as an index into the configured goals, so the two must
 * agree: `Initialize` loads both and resets an index that no longer fits.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"

namespace velorun {

class ICareerManager;
class IGameManager;

struct EndlessRacesRepository {
    struct EnvData {
        std::string Name;
        int Best = 0;

        void Describe(Archive& archive);
    };

    int GoalIndex = 0;
    /// Driven since that goal became the current one.
    int Meters = 0;
    // One entry for each road, found by its environment's name; renaming an environment parts it
    // from its saved best.
    std::vector<EnvData> Data;

    void Describe(Archive& archive);
};

class EndlessRacesManager final : public IEndlessRacesManager, public ManagerWithRepository<EndlessRacesRepository> {
public:
    EndlessRacesManager() : ManagerWithRepository("YPKtQmWzSwPoj") {}

    void Initialize() override;

    const ReactiveCommand<>& Updated() const override { return _updated; }
    const std::vector<EndlessLevelData>& GetLevels() const override { return _config->Levels; }
    const EndlessGoalData& GetGoal() const override { return _config->Goals[size_t(_repository.GoalIndex)]; }
    void ClaimReward() override;

    bool IsUnlocked() const override;
    // Reaching the goal exactly is enough: 500 of 500 metres can be claimed.
    bool IsReadyToClaim() const override { return _repository.Meters >= GetGoal().Meters; }
    int GetNeededFlags() const override { return _config->NeededFlags; }
    int GetMissingFlags() const override;
    int GetDrivenMeters() const override { return _repository.Meters; }
    int GetBestMeters(const EnvironmentConfig& config) const override;

    void HandleRaceResults(const Car& car) override;

private:
    using EnvData = EndlessRacesRepository::EnvData;

    Inject<ICareerManager> _career;
    Inject<IGameManager> _gameManager;
    // Null until `Initialize` has run. The getters for roads, goals and flags dereference it
    // unchecked, so they must not be called earlier.
    const EndlessRacesConfig* _config = nullptr;
    ReactiveCommand<> _updated;
};

}  // namespace velorun
