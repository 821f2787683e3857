/*
 * Plays the garage's screens as a player would, with short scripts of taps and waits, and compares
 * what is shown with what the managers hold. The fixture's helpers bring the game to a starting
 * point: cards given, a car unlocked, a tank emptied, the garage or the starter's screen opened.
 * Browsing and choosing a car for a race use the same screens, so many cases check that the terms
 * of one do not reach the other. Currency, cards and parts are often granted through the managers
 * between scripts, to keep the taps to what is being tested.
 */
#include <algorithm>
#include <regex>

#include "core/account/IAccountManager.hpp"
#include "core/config/ChapterConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/panels/RefillCountdown.hpp"
#include "garage/screens/GarageScreen.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/car/CarLook.hpp"
#include "support/GameTest.hpp"

namespace velorun {
namespace {

using namespace testing;

class GarageScreensTest : public GameTest {
protected:
    static constexpr CarId Starter = CarId::Camry;

    void SetUp() override { StartInLobby(); }

    IGarageManager& Garage() { return Get<IGarageManager>(); }
    IInventoryManager& Owned() { return Get<IInventoryManager>(); }
    IAccountManager& Account() { return Get<IAccountManager>(); }

    // Enough cards for a star bring up CarUnlockPopup, which would cover the next taps, so it is
    // closed here. Call this where the grant does complete a star, or the script waits for a popup
    // that does not come.
    void GiveCardsForNextStar(CarId car) {
        Owned().AddCards(car, Garage().GetNextStarNeededCards(car));
        Play("tap CarUnlockPopup/close\ngone CarUnlockPopup");
    }

    // Unlocks through the inventory rather than the screen, so there is no CarUnlockedPopup to tap
    // away.
    void Unlock(CarId car) {
        GiveCardsForNextStar(car);
        Owned().UnlockCar(car);
    }

    void EmptyTheTank() {
        while (Garage().GetFuel(Starter) > 0) Garage().UseFuel(Starter);
    }

    // Going home first makes this work from whatever screen the last step left open. The wait lets
    // the screen settle before anything is tapped.
    void OpenGarage(GarageScreen::Settings settings = {}) {
        Get<ILobbyController>().GoHome();
        Get<ILobbyController>().OpenScreen<GarageScreen>(std::move(settings));
        Play("until GarageScreen\nwait 0.4");
    }

    // With forRace the screen offers a race, and each car handed over by OnCarSelected is counted
    // in Races. The callback holds this fixture, so it must not outlive the test.
    void OpenStarter(bool forRace = false) {
        OpenGarage({.Selection = forRace, .OnCarSelected = [this] { ++Races; }});
        Play("tap car-Camry\nuntil CarScreen\nwait 0.4");
    }

    // Lists the visible actions in the order of the array below, not in their order on the screen.
    // An action missing from the array would go unnoticed by the tests that compare this string.
    std::string Actions() {
        std::string shown;
        for (const char* id : {"locked", "unlock-car", "star-up-car", "fuel", "paint", "upgrade", "skip", "play"}) {
            if (Drive().Sees(std::string("actions/") + id)) shown += (shown.empty() ? "" : " ") + std::string(id);
        }
        return shown;
    }

    int Races = 0;
};

TEST_F(GarageScreensTest, BackLeavesTheStoreFirstAndThenTheInnerStateBeneathIt) {
    Unlock(Starter);
    OpenStarter();
    Account().AddCurrency(CurrencyType::Coin, 50'000);
    Play("tap upgrade\nwait 0.4\ntap buy-upgrade\ntap coins\nuntil StoreScreen");
    // The part is granted while the store covers the car screen, so the panel must show it on
    // return. The first back closes the store and finds the panel still open, and the last one
    // closes just the panel.
    Owned().AddImportParts(Rarity::Common, SpecType::TopSpeed, 1);
    Play("tap back\nuntil upgrade-panel\ntap slot-Common\ntap import\ngone ImportPartPopup\ntap back\nwait 0.4");
    EXPECT_FALSE(Drive().Sees("upgrade-panel"));

    Play("tap paint\nuntil part-Body\nwait 0.4\ntap part-Body\nwait 0.6\ntap coins\nuntil StoreScreen");
    Play("tap back\nuntil PaintScreen\ntap back\nuntil part-Body");
}

TEST_F(GarageScreensTest, BrowsingFromTheTopBarCannotSwapTheCarChosenForARace) {
    Unlock(Starter);
    OpenGarage({.Selection = true, .AvailableCars = {Starter}});
    Play("tap car-Camry\nuntil CarScreen\ntap garage\nuntil GarageScreen\nwait 0.4");
    // Browsing writes to the same SelectedCarId that the race uses, so the race's screen has to
    // set its own car again once it is back on top.
    Play("tap car-Camry\nuntil CarScreen\nwait 0.4\ntap next-car");
    ASSERT_NE(Get<IGameManager>().SelectedCarId, Starter);

    Play("tap back\ntap back\nuntil play");
    EXPECT_EQ(Get<IGameManager>().SelectedCarId, Starter);
    // A single car was available for the race, so there is nothing to step to.
    EXPECT_FALSE(Drive().Sees("next-car"));
}

TEST_F(GarageScreensTest, ACarIsUnlockedUpgradedAndStarredUpByTaps) {
    OpenStarter();
    EXPECT_EQ(Actions(), "locked");
    // A locked car has no upgrades to buy, so tapping a spec must not open the panel.
    Play("tap spec-Nitro\nwait 0.5");
    EXPECT_FALSE(Drive().Sees("upgrade-panel"));

    GiveCardsForNextStar(Starter);
    EXPECT_EQ(Actions(), "locked unlock-car");
    // Like its tile, a locked car shows how far its first star takes it.
    EXPECT_EQ(Drive().Text("CarScreen/rank-text"), FormatWithCommas(Garage().GetRank(Starter)) + "/" +
                                                       FormatWithCommas(Garage().GetStarMaxRank(Starter, 1)));
    Play("tap unlock-car\ntap CarUnlockedPopup/next\ngone CarUnlockedPopup");
    EXPECT_EQ(Actions(), "fuel paint upgrade");

    Account().AddCurrency(CurrencyType::Coin, 50'000);
    Owned().AddImportParts(Rarity::Common, SpecType::TopSpeed, 1);
    // Read after the grant, so that the difference below is exactly what the three purchases cost:
    // 2,150 coins.
    const std::int64_t coins = Account().Coins().Value();
    Play("tap upgrade\nwait 0.4\ntap buy-upgrade\ntap slot-Common\ntap import\ngone ImportPartPopup\ntap buy-upgrade");
    EXPECT_EQ(Account().Coins().Value(), coins - 600 - 700 - 850);
    EXPECT_NEAR(std::stof(Drive().Text("spec-TopSpeed/value")), 176.25, 0.06);
    EXPECT_EQ(Drive().Text("slot-Common/imports"), "1/1");
    // Two levels are what one star allows, so the hint takes the place of the button.
    EXPECT_TRUE(Drive().Sees("needs-star"));
    EXPECT_FALSE(Drive().Sees("buy-upgrade"));

    // Back leaves the mode first; a quick return to it still follows the rows.
    Play("tap back\ntap spec-Handling\nwait 1.5\ntap spec-Nitro\ntap buy-upgrade\ntap back");
    EXPECT_EQ(Garage().GetCarSpec(Starter, SpecType::Nitro).Level, 1);

    GiveCardsForNextStar(Starter);
    // Once a star can be bought, it is the sole action offered.
    EXPECT_EQ(Actions(), "star-up-car");
    Play("tap star-up-car\ntap CarUnlockedPopup/next\ngone CarUnlockedPopup\ntap back\nuntil car-Camry/upgrade-badge");
    EXPECT_EQ(Garage().GetStars(Starter), 2);
}

/// A kill may come after any frame. Each purchase here commits its price and its goods in the same one.
TEST_F(GarageScreensTest, APurchaseCommitsItsPriceAndItsGoodsInOneFrame) {
    // Counts the frames in which one of these four stored entries changes. A result of 1 means
    // that price and goods were written together; with 2, a kill between them would keep one
    // without the other. Grants are made outside the measured scripts, so their own writes are not
    // counted.
    const auto frames = [this](const std::string& script) {
        return FramesThatChange({"RRAccGont", "YWHdikePuNqjv", "LLUsGarggeCarKKK", "PendingRewards"}, script);
    };

    GiveCardsForNextStar(Starter);
    OpenStarter();
    EXPECT_EQ(frames("tap unlock-car\ntap CarUnlockedPopup/next\ngone CarUnlockedPopup"), 1) << "unlock";
    Account().AddCurrency(CurrencyType::Coin, 50'000);
    Owned().AddImportParts(Rarity::Common, SpecType::TopSpeed, 1);
    Play("tap upgrade\nwait 0.4");
    EXPECT_EQ(frames("tap buy-upgrade\nwait 0.5"), 1) << "upgrade";
    EXPECT_EQ(frames("tap slot-Common\ntap import\ngone ImportPartPopup"), 1) << "import part";
    Play("tap back\nwait 0.5");
    Owned().AddCards(Starter, Garage().GetNextStarNeededCards(Starter));
    Play("tap CarUnlockPopup/close\ngone CarUnlockPopup");
    EXPECT_EQ(frames("tap star-up-car\ntap CarUnlockedPopup/next\ngone CarUnlockedPopup"), 1) << "star up";

    Get<IGameManager>().GameplayType = GameplayType::Tower;
    EmptyTheTank();
    Account().AddCurrency(CurrencyType::Token, 500);
    OpenStarter(true);
    Play("tap skip\nuntil RefillFuelPopup\nwait 1");
    EXPECT_EQ(frames("tap buy-fuel\nuntil play"), 1) << "fuel";
}

TEST_F(GarageScreensTest, RanksAndCardsOfThousandsReadWithTheirSeparators) {
    const auto cars = EnumValues<CarId>();
    // The car with the highest first-star rank is looked up rather than named, and the assertion
    // below stops the test if no car reaches a thousand, where no separator would appear.
    const CarId car = *std::ranges::max_element(cars, {}, [this](CarId id) { return Garage().GetStarMaxRank(id, 1); });
    ASSERT_GE(Garage().GetStarMaxRank(car, 1), 1000);
    Owned().AddCards(car, 1234);
    Play("until CarUnlockPopup/rank");
    const std::string needed = FormatWithCommas(Garage().GetNextStarNeededCards(car));
    const std::string rank = Drive().Text("CarUnlockPopup/rank");
    // The current rank may be below a thousand and have no comma, but the one behind the slash
    // must have it.
    EXPECT_TRUE(std::regex_match(rank, std::regex(R"(\d{1,3}(,\d{3})*/\d{1,3},\d{3})"))) << rank;

    Play("tap CarUnlockPopup/close\ngone CarUnlockPopup");
    OpenGarage();
    const std::string cards = "car-" + std::string(EnumName(car)) + "/blueprints/cards";
    // The car may stand far down the list, so its tile is scrolled into view before it is read.
    Drive().ScrollTo(cards);
    EXPECT_EQ(Drive().Text(cards), "1,234/" + needed);
}

TEST_F(GarageScreensTest, AGarageLevelThatAnUnlockReachesWaitsForTheUnlockedCarsNextButton) {
    // Leaves the garage one point short of level 2. If the level needed 500 and 120 were held,
    // this would add 379, and the points for the unlock would then cross the line.
    Garage().AddGaragePoints(Garage().GetGarageLevelData(2).PointsNeeded - 1 - Garage().GetGaragePoints());
    OpenStarter();
    GiveCardsForNextStar(Starter);
    // The second of waiting gives the pack's popup time to come too early, in which case the tap
    // on next would fail.
    Play("tap unlock-car\nwait 1\ntap CarUnlockedPopup/next\nuntil PackBuyPopup");
    EXPECT_EQ(Garage().GetGarageLevel(), 2);
}

TEST_F(GarageScreensTest, TheRacesTermsDecideWhatIsOffered) {
    IGameManager& game = Get<IGameManager>();
    game.GameplayType = GameplayType::Tower;
    game.FreeTryCar = true;
    OpenStarter(true);
    // A car on trial can be raced and upgraded without being owned, but not painted.
    EXPECT_EQ(Actions(), "fuel upgrade play");

    game.UseMaxedCar = true;
    OpenStarter(true);
    EXPECT_EQ(Actions(), "fuel play");
    const std::string max = std::to_string(Garage().GetMaxRank(Starter));
    // A maxed car shows its highest rank on both sides and has nothing left to upgrade.
    EXPECT_EQ(Drive().Text("rank/rank-text"), max + "/" + max);

    OpenStarter();
    EXPECT_EQ(Actions(), "locked") << "the terms of a race must not leak into browsing";

    // Both terms are cleared before the unlock, as they would go on deciding the actions of the
    // next race screen.
    game.FreeTryCar = game.UseMaxedCar = false;
    Unlock(Starter);
    EmptyTheTank();
    OpenStarter(true);
    // With an empty tank skip stands where play was. DontUseFuel then brings play back and hides
    // the fuel, although the tank is still empty.
    EXPECT_EQ(Actions(), "fuel paint upgrade skip");

    game.DontUseFuel = true;
    OpenStarter(true);
    EXPECT_EQ(Actions(), "paint upgrade play");
}

TEST_F(GarageScreensTest, ADoubleTapOnPlaySpendsOneFuelOnOneRace) {
    Unlock(Starter);
    Get<IGameManager>().GameplayType = GameplayType::Tower;
    OpenStarter(true);
    // The second tap comes before the screen has gone. It must neither use more fuel nor report
    // the car again.
    Play("key u\ntap play\ntap play");
    EXPECT_EQ(Races, 1);
    EXPECT_EQ(Garage().GetFuel(Starter), Garage().GetConfig(Starter).Fuel - 1);
    EXPECT_EQ(Garage().GetLastUsedCarConfig().Id, Starter);
}

TEST_F(GarageScreensTest, AnUnderpoweredCarIsWarnedOfUntilThePlayerSaysNoMore) {
    Unlock(Starter);
    // The last level of the last season of the last chapter asks for far more than the starter
    // has, so the warning is due. The pointer leads into the manager's own chapter list.
    Get<IGameManager>().SelectedLevelConfig = &Get<ICareerManager>().Chapters().back()->Seasons.back()->Levels.back();
    OpenStarter(true);
    // Choosing to upgrade leaves the race unstarted, and the next play warns again.
    Play("tap play\ntap upgrade-first\ngone UnderpoweredPopup\nuntil upgrade-panel\ntap back");
    EXPECT_EQ(Races, 0);
    Play("tap play\ntap never-show\ntap play-anyway\nwait 1");
    EXPECT_EQ(Races, 1);
    // No popup is expected now, so the race is counted straight after the tap.
    Play("tap play");
    EXPECT_EQ(Races, 2);
}

TEST_F(GarageScreensTest, AnEmptyTankIsFilledByTokensByWaitingOrByVideos) {
    Unlock(Starter);
    Get<IGameManager>().GameplayType = GameplayType::Tower;
    EmptyTheTank();
    OpenStarter(true);
    Account().AddCurrency(CurrencyType::Token, 500);
    const std::int64_t tokens = Account().Tokens().Value();
    // Five minutes of sleep lower the price, and the short wait lets the popup show the new one.
    // The price is then read off the button, because what is shown must be what is charged.
    Play("tap skip\nuntil RefillFuelPopup\nsleep 300\nwait 1.1");
    const int price = std::stoi(Drive().Text("buy-fuel/price"));
    Play("tap buy-fuel\nuntil play");
    EXPECT_GT(price, 0);
    EXPECT_EQ(Account().Tokens().Value(), tokens - price);

    EmptyTheTank();
    // The starter's refill takes 900 seconds. Sleeping 895 leaves about five, enough to see the
    // countdown in seconds and then play returning by itself.
    Play("gone play\nsleep 895\nuntil \"seconds\" 2\nuntil play 8");
    // A popup open while the wait runs out closes on the full tank.
    EmptyTheTank();
    Play(
        "tap refill-fuel\nuntil RefillFuelPopup\nsleep 895\nuntil RefillFuelPopup/\"seconds\" 2\ngone RefillFuelPopup "
        "8");
    EXPECT_EQ(Garage().GetFuel(Starter), Garage().GetConfig(Starter).Fuel);

    // The first video halves the quarter of an hour, and the second ends what is left.
    EmptyTheTank();
    Play("tap refill-fuel\ntap watch-ad\nuntil close-ad\ngone close-ad\nuntil \"100%\"");
    EXPECT_EQ(Garage().GetFuel(Starter), 0);
    Play("until watch-ad\ntap watch-ad\nuntil close-ad\ngone close-ad\ngone RefillFuelPopup\nuntil play");
}

TEST_F(GarageScreensTest, TheCountdownTurnsToSecondsInItsLastMinute) {
    // Exactly 60 seconds already counts as the last minute, while 61 still reads in hours and
    // minutes. Fractions are cut, so 1.3 takes the singular.
    const std::pair<double, const char*> cases[]{
        {5410, "01h 30m"}, {61, "00h 01m"}, {60, "60 seconds"}, {2.5, "2 seconds"}, {1.3, "1 second"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(RefillCountdown::Format(TimeSpan::FromSeconds(seconds), Get<ILocalizationManager>(), false), text);
    }
}

TEST_F(GarageScreensTest, ASelectionListsItsCarsByRankAndTheArrowsGoRound) {
    OpenGarage({.Selection = true,
                .AvailableCars = {CarId::Jesko, CarId::NSX, CarId::Senna, Starter},
                .AvailableCarRarities = {Rarity::Common, Rarity::Epic}});
    EXPECT_FALSE(Drive().Sees("tab-Rare"));
    EXPECT_FALSE(Drive().Sees("inventory"));

    Play("tap car-Camry\nuntil CarScreen");
    // Going back from the starter wraps round to the other end of the ranking. NSX is among the
    // available cars but is passed by, since the rarities are a second condition a car must meet.
    for (const CarId expected : {CarId::Jesko, CarId::Senna, Starter}) {
        Play("tap previous-car");
        EXPECT_EQ(Get<IGameManager>().SelectedCarId, expected);
    }
    // Two cars asked for within one frame leave one model.
    Node& screen = Drive().Until("CarScreen");
    // The clicks are executed directly, as taps would let frames pass between them.
    for (int i = 0; i < 2; ++i) screen.Find("next-car")->Get<Button>()->Clicked.Execute();
    Drive().Wait(0.2);
    EXPECT_THAT(screen.GetAllInChildren<CarLook>(), SizeIs(1));
}

TEST_F(GarageScreensTest, TheTabsFollowTheScrollAndLeadToTheirCars) {
    OpenGarage();
    // The current tab carries its full name and the others shrink to their first letter, so the
    // text tells which one is active.
    Play("until tab-Common/\"Common\" 2\ntap tab-Epic\nuntil tab-Epic/\"Epic\" 3\nwait 1");
    EXPECT_EQ(Drive().Text("tab-Common"), "C");
    EXPECT_TRUE(Drive().Sees("car-" + std::string(EnumName(Garage().CarsByRarity().at(Rarity::Epic).front()->Id))));
}

TEST_F(GarageScreensTest, TheInventoryPutsTheRarestPartsFirst) {
    Owned().AddImportParts(Rarity::Common, SpecType::TopSpeed, 2);
    Owned().AddImportParts(Rarity::Rare, SpecType::Handling, 3);
    Owned().AddImportParts(Rarity::Common, SpecType::Nitro, 4);
    Owned().AddEpicImportParts(CarId::Jesko, 5);
    OpenGarage();
    Play("tap inventory\nuntil blueprints-page/empty\ntap parts-tab\nwait 0.4");
    std::vector<std::string> counts;
    for (Node* count : ScreenReader::Find("parts-page/count")) counts.push_back(ScreenReader::TextOf(*count));
    // Epic comes first, then Rare, then the two Common entries, although the Common ones were
    // added first and last. Nitro's x4 stands before TopSpeed's x2.
    EXPECT_THAT(counts, ElementsAre("x5", "x3", "x4", "x2"));
}

TEST_F(GarageScreensTest, PaintShowsAtOnceIsKeptAndBackStepsOut) {
    Unlock(Starter);
    OpenStarter();
    // Reads the colour from the car model on the stage rather than from the manager, so it proves
    // what the player sees.
    const auto shown = [this] { return Drive().Until("stage").GetInChildren<CarLook>()->TintOf(CarPartId::Body); };
    Play(
        "tap paint\ntap part-Body\ntap base-colors\nuntil color-1/chosen\nwait 0.3\ntap color-3\nuntil color-3/chosen");
    // The tile named color-3 belongs to index 1 of BaseColors, so the number in the id is not the
    // index.
    EXPECT_EQ(shown(), Garage().GetConfig(Starter).CarColorConfig.BaseColors.at(1));

    // Dragging along the hue mixes a colour with no button to confirm it. It must survive the way
    // back and then the restart.
    Play("tap back\ntap custom-color\nuntil picker\nwait 0.3\ndrag picker/hue 200 0");
    const Color mixed = shown();
    EXPECT_NE(mixed, Garage().GetConfig(Starter).CarColorConfig.BaseColors.at(1));

    // Faster than the panels slide.
    Play("tap back\ntap back\nuntil part-Body\ntap back\nuntil CarScreen");
    EXPECT_EQ(shown(), mixed);
    Restart();
    EXPECT_EQ(Garage().GetColor(Starter, CarPartId::Body), mixed);
}

}  // namespace
}  // namespace velorun
