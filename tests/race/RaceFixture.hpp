#pragma once

#include "core/config/LevelConfig.hpp"
#include "core/settings/ISettingsManager.hpp"
#include "drive/Autopilot.hpp"
#include "drive/RaceShortcut.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/hints/GameTutorialManager.hpp"
#include "race/level/ICarController.hpp"
#include "support/GameTest.hpp"

namespace velorun {

/// The real race, on a track that the test writes, for a player who has seen every hint.
class RaceFixture : public GameTest {
protected:
    static constexpr const char* LevelName = "Miami City Level 1";

    /// Starts the game. The first career level gets these pieces and no opponents.
    void Launch(const std::string& pieces = "flat") {
        OverrideContent("tracks/Miami City/Miami City Level 1.track", "pace 170\n" + pieces);
        Store(GameTutorialManager::LoadKey, R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
        StartInLobby();
        Entry().OpponentsData.Count = 0;
    }

    static SeasonLevel& Entry() { return const_cast<SeasonLevel&>(*LevelConfig::Find(LevelName)->AsSeasonLevel()); }

    /// Waits for the end of the intro.
    void Race(std::string_view name = LevelName, CarId car = CarId::Camry) {
        RaceShortcut::Start(name, car);
        ASSERT_TRUE(Drive().WaitFor([&] { return Autopilot::RaceScene() && Game().Started().Value(); }));
    }

    IGameController& Game() const { return Get<IGameController>(); }
    Car& Player() const { return *Get<ICarController>().Car(); }

    /// Runs on with no more than the automatic throttle.
    void CoastToTheEnd() {
        ASSERT_TRUE(Drive().WaitFor([&] { return Game().HasEnded(); }, 60));
        Drive().Wait(0.1);
    }

    void DriveToTheEnd() {
        ASSERT_TRUE(Autopilot(Drive()).Drive(90));
        Drive().Wait(0.1);
    }
};

}  // namespace velorun
