// However the first race ends, the player comes away with the cards for one car, once.

#include "core/config/ChapterConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {
namespace {

constexpr CarId FirstCar = CarId::Camry;

class FirstRun : public GameTest {
protected:
    void ReachTheRace() {
        // Must be stored before Start, so that the game loads with the welcome already shown.
        Store("QXCllsadrRMMMsak", R"({"ShownIds":["welcome"]})");
        Start();
        Play("tap accept\nuntil ControlsInfoPopup");
    }

    int Cards() const { return Get<IInventoryManager>().GetAvailableCards(FirstCar); }
    int CardsToUnlock() const { return Get<IGarageManager>().GetCardsForStar(FirstCar, 1); }
    bool IsRacing() const { return Get<IGameManager>().IsGameLoaded; }
};

TEST_F(FirstRun, AKillOnTheResultsStillGivesACarThatTheCareerAllows) {
    ReachTheRace();
    Play("autopilot\nuntil GameResultsView");
    // The race is over but its reward hasn't been revealed, so it must come back from the save in
    // the lobby.
    Restart();
    Play("until RewardsPopup/next");
    EXPECT_FALSE(IsRacing());
    EXPECT_EQ(Cards(), CardsToUnlock());

    Play("tap RewardsPopup/next\ntap CarUnlockPopup/unlock");
    EXPECT_TRUE(Get<IGarageManager>().IsCarUnlocked(FirstCar));
    const SeasonLevel& first = Get<ICareerManager>().Chapters()[0]->NotNullSeasons()[0]->Rewards[0];
    using testing::AnyOf, testing::Contains, testing::IsEmpty;
    // An empty list sets no limit; otherwise the car must be on it. If neither held, the player
    // would own a car that the first career level refuses.
    EXPECT_THAT(first.AvailableCars, AnyOf(IsEmpty(), Contains(FirstCar)));
    EXPECT_THAT(first.AvailableCarRarities, AnyOf(IsEmpty(), Contains(Get<IGarageManager>().GetRarity(FirstCar))));
}

TEST_F(FirstRun, ARaceLeftEarlyComesAgainAfterTheRevealThatAKillCutShort) {
    ReachTheRace();
    Play("tap go\nuntil GameUI");
    Get<IGameManager>().ExitGame(true);
    Drive().Until("RewardsPopup");
    // The popup is open, but the cards aren't counted until they are revealed.
    ASSERT_EQ(Cards(), 0);

    Drive().Restart();
    Drive().Until("RewardsPopup/next");
    ASSERT_FALSE(IsRacing()) << "the race would run beneath the popup";
    Play("tap RewardsPopup/next\ntap CarUnlockPopup/close");
    // The race begins again once both popups are closed. Closing CarUnlockPopup without unlocking
    // keeps the cards, so the final count can still be compared.
    ASSERT_TRUE(Drive().WaitFor([this] { return IsRacing(); }, 3));

    Play("through GameUI go");
    Get<IGameManager>().ExitGame(true);
    // Leaves time for a second grant to appear, which would take the count above one set.
    Drive().Wait(2);
    EXPECT_EQ(Cards(), CardsToUnlock());
}

}  // namespace
}  // namespace velorun
