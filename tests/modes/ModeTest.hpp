#pragma once

#include "core/account/IAccountManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/scene/SceneManager.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "race/car/Car.hpp"
#include "race/hints/GameTutorialManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {

/// A player who owns the first car, on a Monday at noon.
class ModeTest : public GameTest {
protected:
    ModeTest() {
        Store("YWHdikePuNqjv", R"({"Cars":[{"Id":0,"Stars":1}]})");
        Store(GameTutorialManager::LoadKey, R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
    }

    /// A car as a race of this mode leaves it, for the rules that only read the outcome.
    Car& Outcome(GameplayType mode, int position = 1, bool failed = false) {
        Get<IGameManager>().GameplayType = mode;
        Car& car = Car::Create(Get<IGarageManager>().GetConfig(CarId::Camry), Engine::Current().Scenes().Root());
        car.SetActive(false);
        car.Position = position;
        car.Failed = failed;
        return car;
    }

    /// Makes a level a few seconds long. Call it before the game starts.
    void Shorten(const std::string& place, int level) {
        OverrideContent("tracks/" + place + "/" + place + " Level " + std::to_string(level) + ".track",
                        "pace 170\nflat seconds=6\n");
    }

    /// From the garage's list to the last page of the results.
    void RaceWith(const std::string& car) {
        Play("tap car-" + car + "\ntap play\nautopilot\nuntil goals-page\ntap next\nuntil rewards-page");
    }

    /// Taps through the results and every popup that follows them.
    void ReturnTo(const std::string& screen) {
        const bool arrived = Drive().WaitFor([&] {
            for (const char* button : {"next", "LevelUpPopup/close"}) Drive().TapIfThere(button);
            return Drive().Sees(screen) && !Get<IPopupManager>().IsVisiblePopup();
        });
        ASSERT_TRUE(arrived) << screen;
        Drive().Wait(0.5);
    }

    std::int64_t Coins() const { return Get<IAccountManager>().Coins().Value(); }
    std::int64_t Tokens() const { return Get<IAccountManager>().Tokens().Value(); }
};

}  // namespace velorun
