#include "core/account/IAccountManager.hpp"
#include "core/settings/ISettingsManager.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

class Navigation : public GameTest {
protected:
    Navigation() { OverrideContent("server/qx_config.json", "{}"); }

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
    for (const char* type : {"ProfileScreen", "ProfileScreen", "SettingsScreen"}) lobby.OpenScreen(type);
    Drive().Wait(0.1);
    EXPECT_EQ(Stack(), "ProfileScreen ");

    const Action interruptions[]{[&] { screens.Back(); }, [&] { screens.Close({"SettingsScreen"}); }};
    for (const Action& interrupt : interruptions) {
        screens.OpenScreen("SettingsScreen");
        interrupt();
        Play("wait 0.1\n until ProfileScreen 0\n gone SettingsScreen 0");
    }
    screens.OpenScreen("SettingsScreen");
    lobby.GoHome();
    lobby.OpenScreen("NoSuchScreen");
    Play("wait 0.1\n until home-page 0\n gone back 0");
    EXPECT_EQ(Stack(), "");
}

TEST_F(Navigation, BackGoesOneStepAndHomeAllTheWay) {
    StartInLobby();
    Play(
        "tap settings\n tap profile\n tap garage\n until GarageScreen 1\n tap back\n until ProfileScreen 0\n gone "
        "developer 0");
    EXPECT_EQ(Stack(), "SettingsScreen ProfileScreen ");
    Play("tap home\n until home-page 0\n until settings 0");
    EXPECT_EQ(Stack(), "");
}

TEST_F(Navigation, TheCarouselTurnsOnAFlickAndSnapsBackOtherwise) {
    StartInLobby();
    Play("drag carousel -100 0\n wait 0.3\n until CareerPage 0\n gone EventsPage 0");
    Play("drag carousel 900 0\n wait 0.3\n until CareerPage 0");
    Play("drag race -900 0\n wait 0.3\n until EventsPage 0\n gone CareerPage 0\n tap PageDot#5\n until TowersPage 0");
    EXPECT_EQ(Stack(), "") << "a drag that starts on a button is no tap";
}

TEST_F(Navigation, ANameCostsTokensAndIsShownLiterally) {
    StartInLobby();
    Play(
        "tap profile\n tap rename\n wait 0.3\n gone change 0\n type <b>a very long one\n tap change\n gone "
        "NameChangePopup 1");
    EXPECT_EQ(Drive().Text("ProfileScreen/name"), "Player<b>a very ");
    Play("tap rename\n wait 0.3\n key backspace\n tap change\n until NotEnoughTokenPopup 1");
    Restart();
    EXPECT_EQ(Drive().Text("player"), "Player<b>a very ");
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), 20);
}

TEST_F(Navigation, SettingsAreKeptAndCanBeReset) {
    StartInLobby();
    Play("tap settings\n drag sound -900 0\n tap speed-unit\n tap auto-acceleration\n until auto-acceleration-info 0");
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
    Options.Developer = true;
    StartInLobby();
    Play(
        "tap profile\n tap developer\n tap add-coins\n tap add-blueprints\n tap count\n type x\n tap add-coins\n tap "
        "play-level\n until GarageScreen 1");
    EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 20'010);
}

}  // namespace

}  // namespace velorun
