/*
 * Plays scripts of taps, drags and keys in a running lobby and checks what is then on show, what
 * the account and settings hold, and what was stored. Where screens matter, the tests compare the
 * whole screen history, which is empty on the home page. Some tests restart the game before they
 * read a value, so that it must have come through storage.
 */
#include "app/Game.hpp"
#include "core/account/IAccountManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "core/settings/ISettingsManager.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "platform/DesktopPlatform.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Navigation : public GameTest {
protected:
    // Set in the constructor to be in place before a test starts the game. The test of the forced
    // update replaces it between two runs.
    Navigation() { OverrideContent("server/qx_config.json", "{}"); }

    // Oldest screen first, with a blank after each name, so an expected text must end in a blank
    // unless it is empty.
    std::string Stack() const {
        std::string names;
        for (const auto& entry : Get<IScreenManager>().History()) names += entry.Type + " ";
        return names;
    }
};

TEST_F(Navigation, RequestsWhileAScreenLoadsNeverShowTwo) {
    StartInLobby();
    auto& lobby = Get<ILobbyController>();
    auto& screens = Get<IScreenManager>();
    // No frame runs between the three requests, so the later two arrive while the first screen
    // loads. Both are dropped, the repeat as well as the other type.
    for (const char* type : {"ProfileScreen", "ProfileScreen", "SettingsScreen"}) lobby.OpenScreen(type);
    Drive().Wait(0.1);
    EXPECT_EQ(Stack(), "ProfileScreen ");

    const Action interruptions[]{[&] { screens.Back(); }, [&] { screens.Close({"SettingsScreen"}); }};
    for (const Action& interrupt : interruptions) {
        screens.OpenScreen("SettingsScreen");
        // Interrupts in the same frame as the request, before SettingsScreen can show. Back() must
        // then call off the load and not close ProfileScreen, which is still the one on show.
        interrupt();
        Play("wait 0.1\n until ProfileScreen 0\n gone SettingsScreen 0");
    }
    screens.OpenScreen("SettingsScreen");
    lobby.GoHome();
    // A name that no screen has must not disturb the way home, nor may the SettingsScreen
    // requested just before it turn up late.
    lobby.OpenScreen("NoSuchScreen");
    Play("wait 0.1\n until home-page 0\n gone back 0");
    EXPECT_EQ(Stack(), "");
}

TEST_F(Navigation, BackGoesOneStepAndHomeAllTheWay) {
    StartInLobby();
    Play(
        "tap settings\n tap profile\n tap garage\n until GarageScreen 1\n tap back\n until ProfileScreen 0\n gone "
        "developer 0");
    // GarageScreen was the third to open, and one step back takes only that one off the history.
    EXPECT_EQ(Stack(), "SettingsScreen ProfileScreen ");
    Play("tap home\n until home-page 0\n until settings 0");
    EXPECT_EQ(Stack(), "");
}

TEST_F(Navigation, TheCarouselTurnsOnAFlickAndSnapsBackOtherwise) {
    StartInLobby();
    // A drag of 100 is too short to turn the page. The next one is long enough but goes to the
    // right, and CareerPage stays as well.
    Play("drag carousel -100 0\n wait 0.3\n until CareerPage 0\n gone EventsPage 0");
    Play("drag carousel 900 0\n wait 0.3\n until CareerPage 0");
    Play("drag race -900 0\n wait 0.3\n until EventsPage 0\n gone CareerPage 0\n tap PageDot#5\n until TowersPage 0");
    EXPECT_EQ(Stack(), "") << "a drag that starts on a button is no tap";
}

TEST_F(Navigation, ANameCostsTokensAndIsShownLiterally) {
    StartInLobby();
    // The typed text is added to the name Player and the whole is cut at 16 characters: 6 and the
    // first 10 typed, of which the last is a blank. The change button is missing until the name
    // differs.
    Play(
        "tap profile\n tap rename\n wait 0.3\n gone change 0\n type <b>a very long one\n tap change\n gone "
        "NameChangePopup 1");
    EXPECT_EQ(Drive().Text("ProfileScreen/name"), "Player<b>a very ");
    // The backspace makes the name differ again, so that change can be tapped. The 20 tokens left
    // do not pay for it, and the name must stay as first bought.
    Play("tap rename\n wait 0.3\n key backspace\n tap change\n until NotEnoughTokenPopup 1");
    Restart();
    EXPECT_EQ(Drive().Text("player"), "Player<b>a very ");
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), 20);
}

TEST_F(Navigation, SettingsAreKeptAndCanBeReset) {
    StartInLobby();
    Play("tap settings\n drag sound -900 0\n tap speed-unit\n tap auto-acceleration\n until auto-acceleration-info 0");
    // After a restart the values can only come from what was stored.
    Restart();
    auto& settings = Get<ISettingsManager>();
    const auto state = [&] {
        return std::tuple(settings.SoundVolume().Value(), settings.SpeedUnit().Value(),
                          settings.AutoAcceleration().Value());
    };
    EXPECT_EQ(state(), std::tuple(0.F, SpeedUnit::MpH, false));
    Play("tap settings\n tap reset\n until sound/\"100%\" 0");
    EXPECT_EQ(state(), std::tuple(1.F, SpeedUnit::KmH, true));
}

TEST_F(Navigation, TheDeveloperPanelGrantsAndStartsAnyLevel) {
    // Must be set before the start. Without it the profile screen has no developer button, as the
    // test of going back checks.
    Options.Developer = true;
    StartInLobby();
    Play(
        "tap profile\n tap developer\n tap add-coins\n tap add-blueprints\n tap count\n type x\n tap add-coins\n tap "
        "play-level\n until GarageScreen 1");
    EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 20'010);
}

// The desktop's keys: Escape goes back and Enter leads on, through the buttons on screen.

TEST_F(Navigation, EscapeGoesBackOneScreenAtATimeAndDoesNothingOnTheHomePage) {
    StartInLobby();
    Play("enrich\n key escape\n wait 0.5\n until home-page 0\n until settings 0");
    EXPECT_EQ(Stack(), "");

    // Each path opens screens by their buttons, and Escape walks it back to the home page.
    const std::vector<std::vector<std::pair<std::string, std::string>>> paths{
        {{"settings", "SettingsScreen"}},
        {{"profile", "ProfileScreen"}},
        {{"coins", "StoreScreen"}},
        {{"shop", "StoreScreen"}},
        {{"garage", "GarageScreen"}, {"inventory", "InventoryScreen"}},
        {{"garage", "GarageScreen"}, {"car-Camry", "CarScreen"}, {"paint", "PaintScreen"}},
        {{"race", "CareerScreen"}, {"SeasonButton", "SeasonScreen"}, {"leaderboard", "LeaderboardScreen"}},
        {{"events-tile", "DailyEventsScreen"}, {"DailyEventItem", "EventScreen"}},
        {{"special-tile", "SpecialEventScreen"}, {"stage-1", "SpecialEventStageScreen"}},
        {{"endless-tile", "EndlessRacesScreen"}},
        {{"towers-tile", "TowersScreen"}},
        {{"goals-tile", "DailyGoalsScreen"}},
        {{"challenges-tile", "ChallengesScreen"}},
        {{"duel-tile", "MultiplayerScreen"}},
    };
    for (const auto& path : paths) {
        for (const auto& [button, screen] : path) Play("tap " + button + "\n until " + screen + " 2");
        // Walks the path from its end. For garage, car, paint the Escapes must lead to CarScreen,
        // then GarageScreen, and the first step, which has none before it, to the home page.
        for (auto step = path.rbegin(); step != path.rend(); ++step) {
            const std::string before = std::next(step) == path.rend() ? "home-page" : std::next(step)->second;
            Play("key escape\n wait 0.5\n gone " + step->second + " 0\n until " + before + " 0");
        }
        // The next path taps a button of the home page, so each must end there with nothing left
        // in the history.
        EXPECT_EQ(Stack(), "") << path.back().second;
    }
}

TEST_F(Navigation, EscapeLeavesAScreensInnerStateFirst) {
    StartInLobby();
    Play("enrich\n tap garage\n tap car-Camry\n tap paint\n tap part-Body\n until base-colors 1");
    // The first Escape only closes the colours of the chosen part and PaintScreen stays. The
    // second one leaves the screen.
    Play(
        "key escape\n wait 0.5\n gone base-colors 0\n until PaintScreen 0\n key escape\n wait 0.5\n until CarScreen 0");
}

TEST_F(Navigation, EscapeClosesOnlyTheFrontPopup) {
    StartInLobby();
    Play("enrich");
    // The scripts run on from one another, so their order matters: the second and third tap
    // buttons where the first left off, and the later ones go home first.
    const std::pair<const char*, const char*> popups[]{
        {"tap profile\n tap rename", "NameChangePopup"},
        {"tap leaderboards", "LeaderboardsPopup"},
        {"tap promo", "InputFieldPopup"},
        {"tap home\n tap garage\n tap garage-levels", "GarageLevelPopup"},
        {"tap home\n tap shop\n scroll rise-store\n tap rise-1/face", "BuyPopup"},
    };
    for (const auto& [open, popup] : popups) {
        Play(std::string(open) + "\n until " + popup + " 2\n wait 0.3");
        // Taken with the popup open. An Escape that reached the screen as well would shorten the
        // history.
        const std::string screens = Stack();
        Play(std::string("key escape\n gone ") + popup + " 1");
        EXPECT_EQ(Stack(), screens) << popup << " took the Escape alone";
    }

    // One over the other: each Escape closes one, and then the screen goes back.
    Play(
        "tap home\n tap shop\n scroll pack-Gold\n tap pack-Gold/buy\n tap drop-rates\n until DropRatePopup 2\n wait "
        "0.3");
    Play("key escape\n gone DropRatePopup 1\n until PackBuyPopup 0\n key escape\n gone PackBuyPopup 1");
    Play("until StoreScreen 0\n key escape\n wait 0.5\n until home-page 0");
}

TEST_F(Navigation, APopupThatMustBeAnsweredIgnoresEscapeAndEnterAnswersIt) {
    Start();
    Play("until PrivacyPopup\n wait 0.5\n key escape\n wait 0.5\n until accept 0\n key enter\n gone PrivacyPopup 1");
    EXPECT_EQ(Stored("QXPRmmODKEMPol"), R"({"IsPolicyAccepted":true})");
    // The first run has to end before the new configuration is put in, since the popup of the
    // second run comes from it.
    Stop();

    OverrideContent("server/qx_config.json", R"({"MinVersion": "99", "ForceUpdate": true})");
    Start();
    Play("until \"Update available\"\n wait 0.5\n key escape\n wait 0.5\n until MessagePopup/ok 0\n key enter");
    // On the desktop the link is recorded instead of opened, which lets the test see that Enter
    // pressed the button. The popup stays even then, as the update is forced.
    EXPECT_THAT(Drive().GetGame().Platform().WithheldFromDesktop(), ElementsAre(EndsWith("#update")));
    Play("until MessagePopup 0");
}

TEST_F(Navigation, EnterCollectsRewardsOnceTheyAreRevealed) {
    StartInLobby();
    const std::int64_t tokens = Get<IAccountManager>().Tokens().Value();
    Get<IPendingRewards>().Give({Currency{CurrencyType::Token, 7}});
    // This Enter comes before the rewards are revealed and must not close the popup. Only once its
    // next button is there does Enter collect.
    Play("until RewardsPopup\n key enter\n wait 0.5\n until RewardsPopup 0");
    Play("until RewardsPopup/next 5\n key enter\n gone RewardsPopup 1");
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), tokens + 7);
}

TEST_F(Navigation, EnterSpendsNothing) {
    StartInLobby();
    Play("enrich");
    const std::pair<const char*, const char*> purchases[]{
        {"tap shop\n scroll pack-Gold\n tap pack-Gold/buy", "PackBuyPopup"},
        {"tap shop\n scroll rise-store\n tap rise-1/face", "BuyPopup"},
        // The name is typed, so the field's Enter comes first.
        {"tap profile\n tap rename\n until NameChangePopup 2\n type Two\n until change 1", "NameChangePopup"},
    };
    auto& account = Get<IAccountManager>();
    for (const auto& [open, popup] : purchases) {
        Play(std::string(open) + "\n until " + popup + " 2\n wait 0.3");
        const auto before = std::pair(account.Coins().Value(), account.Tokens().Value());
        // Two presses, because a text field may take the first one for itself. The second would
        // then reach the popup's button.
        Play("key enter\n wait 0.5\n key enter\n wait 1");
        EXPECT_EQ(std::pair(account.Coins().Value(), account.Tokens().Value()), before) << popup << " took Enter";
        Play(std::string("until ") + popup + " 0\n key escape\n gone " + popup + " 1\n tap home");
    }
    // Equal balances would not reveal a rename that was free, so the stored account is searched
    // for the new name too.
    EXPECT_THAT(Stored("RRAccGont"), testing::Not(testing::HasSubstr("Two")));
}

}  // namespace

}  // namespace velorun
