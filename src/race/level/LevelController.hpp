#pragma once

#include "engine/inject/Inject.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {

class ICareerManager;
class IGameManager;
class IGarageManager;
class Node;
struct OpponentsData;

class LevelController final : public ILevelController, public Service {
public:
    void Initialize() override;

    const LevelConfig* Config() const override;
    const ReactiveProperty<bool>& IsLevelReady() const override { return _isLevelReady; }
    const std::vector<Flag>& Flags() const override;
    std::vector<const Flag*> GetNotCompletedFlags() const override;
    std::vector<PlayerData> GetGenericOpponents() const override;

private:
    /// The listed opponents, or made-up ones in these cars, or else in cars of these rarities. An empty list allows
    /// all.
    std::vector<PlayerData> GetOpponents(const OpponentsData& data, std::vector<CarId> cars,
                                         const std::vector<Rarity>& rarities) const;
    /// A made-up driver for each car.
    static std::vector<PlayerData> DriversFor(const std::vector<CarId>& cars);

    Inject<Node> _root;
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<ICareerManager> _career;
    ReactiveProperty<bool> _isLevelReady;
};

}  // namespace velorun
