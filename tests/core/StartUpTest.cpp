/*
 * Follows the game from launch to lobby under good and bad conditions: first consent, a server
 * that is down, silent, bare or sends broken files, forced updates, unknown languages and reloads
 * in the middle of a race. Most tests set the server and the stored records before starting,
 * because the game reads them on its way up. The plain tests among them check version comparison
 * and text formatting without a game.
 */
#include <ranges>
#include <thread>

#include <httplib.h>

#include "app/Game.hpp"
#include "core/clock/ITimeService.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/remote/GameUpdateManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "core/social/ISocialManager.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/base/Files.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/time/Timers.hpp"
#include "platform/DesktopPlatform.hpp"
#include "server/Server.hpp"
#include "support/GameTest.hpp"
#include "support/LoopbackSocket.hpp"

namespace velorun {

namespace {

class StartUp : public GameTest {
protected:
    /// Without blinking, and without reloading the game.
    void ExpectTheNoConnectionPopupToStay(double seconds) {
        int reloads = 0;
        // The subscription ends with this owner, which is destroyed before the counter it writes
        // to.
        Owner watch;
        Get<SceneManager>().SceneUnloaded.Subscribe(watch, [&] { ++reloads; });
        // Waits for the opposite: running out of time without ever missing the popup is the
        // success. The popup must already be showing when this is called.
        EXPECT_FALSE(Drive().WaitFor([&] { return !Drive().Sees("NoConnectionPopup"); }, seconds));
        EXPECT_EQ(reloads, 0);
    }
};
using testing::ElementsAre;
using testing::EndsWith;

TEST_F(StartUp, TheFirstStartWaitsForConsentAndTheSecondDoesNot) {
    Start().Wait(10);
    // Ten seconds without an answer must not lead past the popup. After consent the lobby is still
    // absent at 1.9 seconds and has to be there within 0.3 more.
    Play("until PrivacyPopup 0\n gone Lobby 0\n tap read\n tap accept\n wait 1.9\n gone Lobby 0\n until Lobby 0.3");
    EXPECT_THAT(Drive().GetGame().Platform().WithheldFromDesktop(), ElementsAre(EndsWith("/velorun/privacy.html")));
    EXPECT_EQ(Stored("QXPRmmODKEMPol"), R"({"IsPolicyAccepted":true})");
    EXPECT_EQ(Stored("QXKeyInsDD"), R"({"_dateTimeString":"01/04/2027 12:00:00"})");
    EXPECT_THAT(Stored("QXSettPPwooooIng"),
                testing::MatchesRegex(
                    R"(\{"SoundsVolume":1.0,"CameraDistance":[0-9.]+,"SpeedUnit":0,"AutoAcceleration":true\})"));

    // Three days on, the clock reads 7 January while the installation date stays at the first
    // start.
    Restart(TimeSpan::FromDays(3));
    EXPECT_FALSE(Drive().Sees("PrivacyPopup"));
    EXPECT_FALSE(Get<IGameManager>().IsLoading);
    EXPECT_EQ(Get<ITimeService>().InstallDate(), Driver::DefaultStart);
    EXPECT_EQ(Get<ITimeService>().Time().Date(), DateTime(2027, 1, 7));
}

TEST_F(StartUp, AServerThatIsDownIsWaitedForUnderTheNoConnectionPopup) {
    // Gives the address where the server will later answer; nothing listens there until the Server
    // below is made.
    const ServerOptions where = ServerDownAtFirst();
    Store("QXLOCllasldasldCOOslllLoca", R"({"CurrentLocale":"Spanish"})");
    Start();
    // No table has come, so the game's own copy of the player's language speaks.
    Play("until NoConnectionPopup 1\n until \"SIN CONEXIÓN\" 0");
    ExpectTheNoConnectionPopupToStay(20);
    const Server server(where);
    Play("until Lobby 8\n gone NoConnectionPopup 1");
    EXPECT_LT(std::abs((Get<ITimeService>().Time() - DateTime::SystemNow()).TotalMinutes()), 5)
        << "the server's time replaces the device's";
}

TEST_F(StartUp, APlainFileServerIsEnoughButHasNoLeaderboards) {
    httplib::Server files;
    files.set_mount_point("/velorun", FindContentFolder() / "server");
    // One request per connection, so no idle connection holds up the end of the server.
    files.set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so the address is known and connections are
    // accepted from the beginning.
    Options.Server = "http://127.0.0.1:" + std::to_string(files.bind_to_any_port("127.0.0.1")) + "/velorun";
    const std::jthread serving([&] { files.listen_after_bind(); });
    // Destroyed before the thread above: it stops the server, without which the thread's join
    // would never return. The deleter runs even though the pointer is null.
    const std::shared_ptr<void> stopServing(nullptr, [&](void*) { files.stop(); });

    // It sends no Date either. That is tried again quietly, and does not keep reloading the game.
    StartInLobby().Wait(6);
    int reloads = 0;
    Owner watch;
    Get<SceneManager>().SceneUnloaded.Subscribe(watch, [&] { ++reloads; });
    Drive().Wait(10);
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(Get<ISocialManager>().IsAuthenticated().Value());
    Play("through home-page close next\n tap profile\n until signed-out 1\n gone leaderboards 0");
}

TEST_F(StartUp, AForcedUpdateCannotBeClosedAndABrokenConfigurationIsRetriedLessAndLessOften) {
    // JSON that breaks off after a key, so the server answers but its configuration cannot be
    // read.
    OverrideContent("server/qx_config.json", "{\"MinVersion\": ");
    Store("QXPRmmODKEMPol", R"({"IsPolicyAccepted":true})");
    Start();
    Play("until \"SERVER TROUBLE\" 1\n until \"files are damaged\" 0");
    // Capturing begins after the first failure, so that only the retries during the next minute
    // are counted.
    testing::internal::CaptureStderr();
    Play("wait 60\n gone Lobby 0");
    const std::string log = testing::internal::GetCapturedStderr();
    // Splitting yields one piece more than there are mentions of the file, hence the 1 taken off
    // below. With waits that double, retries fall at about 2, 6, 14, 30 and 62 seconds; a steady
    // two seconds would give some thirty.
    const auto tries = std::ranges::distance(log | std::views::split(std::string_view("/qx_config.json")));
    EXPECT_LE(tries - 1, 6) << "after 2, 4, 8, 16 and 32 seconds";
    OverrideContent("server/qx_config.json", R"({"MinVersion": "99", "ForceUpdate": true})");
    // The wait is long because the next retry may be most of a minute away by now. The forced
    // popup has no close button, and it stays open after OK has led to the update page.
    Play(
        "until \"Update available\" 61\n gone NoConnectionPopup 1\n wait 4\n gone MessagePopup/close 0\n"
        "tap MessagePopup/ok\n until MessagePopup 0");
    EXPECT_THAT(Drive().GetGame().Platform().WithheldFromDesktop(), ElementsAre(EndsWith("#update")));
}

TEST_F(StartUp, AWrongFieldInTheConfigurationTakesItsDefaultAndTheRestIsKept) {
    // A number where text belongs, text where a number belongs, and a number among the
    // translations. Each bad value gives way to its type's default: "9" is not read as 9, nor does
    // the former 7 remain.
    EditContent("server/qx_config.json", R"("MinVersion": "1.0.0")", R"("MinVersion": 5)");
    EditContent("server/qx_config.json", R"("LobbyStoreItemChangeInterval": 7)",
                R"("LobbyStoreItemChangeInterval": "9")");
    EditContent("server/localization/spanish.json", R"("Sábado")", "7");
    Store("QXLOCllasldasldCOOslllLoca", R"({"CurrentLocale":"Spanish"})");
    StartInLobby();
    EXPECT_FALSE(Drive().Sees("NoConnectionPopup"));
    const ServerData& data = *Get<IServerManager>().Data().Value();
    EXPECT_EQ(data.MinVersion, "");
    EXPECT_EQ(data.LobbyStoreItemChangeInterval, 0);
    EXPECT_FALSE(data.LanguageKeys.empty());
    EXPECT_EQ(Get<ILocalizationManager>().GetText("career"), "Trayectoria") << "one bad text costs only that text";
    EXPECT_FALSE(Get<ILocalizationManager>().HasText("saturday"));
}

/// The kernel answers the handshake; nobody ever reads the request.
TEST_F(StartUp, AServerThatAcceptsAndNeverAnswersShowsTheNoConnectionPopupAtTheRequestTimeOut) {
    // Listening without ever accepting lets the connection succeed, so the failure has to come
    // from the request's time limit and not from a refusal.
    const LoopbackSocket silent(SOCK_STREAM);
    ASSERT_EQ(listen(silent.Get(), 16), 0);
    Options.Server = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/velorun";
    Store("QXPRmmODKEMPol", R"({"IsPolicyAccepted":true})");
    Start();
    // The request has to give up within these 16 seconds.
    Play("until NoConnectionPopup 16\n until \"cannot be reached\" 0");

    ExpectTheNoConnectionPopupToStay(10);
}

TEST(Versions, CompareAsNumbersPieceByPiece) {
    // As text, "1.10.0" would sort before "1.2.0"; as numbers 10 is above 2. Pieces that only one
    // side has do not count, so 1.2.3 is not older than 1.2.3.1. A required version that is empty
    // or no number asks for no update.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"1.2.9", "1.3.0", true}, {"1.10.0", "1.2.0", false}, {"1.2.3", "1.2.3", false}, {"1.2.3", "1.2.3.1", false},
        {"1.2.3", "2", true},     {"1.2.3", "1.2", false},    {"1.2.3", "9.x", false},   {"1.2.3", "", false},
    };
    for (const auto& [current, required, older] : cases)
        EXPECT_EQ(GameUpdateManager::IsOlder(current, required), older) << required;
}

TEST_F(StartUp, ALanguageThatIsNoPlainNameOrIsGoneFallsBackToEnglish) {
    // The first name would lead out of the language folder to another file of the server; the
    // second is a plain name without a table.
    for (const char* locale : {"../qx_config", "klingon"}) {
        Store("QXLOCllasldasldCOOslllLoca", std::string(R"({"CurrentLocale":")") + locale + "\"}");
        StartInLobby();
        EXPECT_EQ(Get<ILocalizationManager>().GetText("OK"), "OK") << locale;
    }
}

TEST(Texts, AreFormattedOrLeftAsTheyAre) {
    // Doubled braces become single ones, and 0.25 with one decimal gives 0.2. One faulty
    // placeholder leaves the whole pattern untouched, even a valid {0} beside it.
    const std::pair<const char*, const char*> cases[]{
        {"{1} has {0:N0} ({0}, {2:F1}) {{ok}}", "Ada has 12,345 (12345, 0.2) {ok}"},
        {"{3}", "{3}"},
        {"{0", "{0"},
        {"{x} {0}", "{x} {0}"},
        {"} {0}", "} {0}"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatText(pattern, {12345, "Ada", 0.25F}), text);
}

TEST_F(StartUp, ReloadingDuringAPausedRaceForgetsTheRace) {
    // Tutorials 0 to 6 count as completed, so none comes between the script and the race.
    Store("QXGmmTutMNoooRe", R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
    StartInLobby();
    Play("race Camry Miami City Level 1\n wait 5\n tap pause");
    // The pause has stopped time. If the reload did not set the scale back to 1, the lobby would
    // stand still as well.
    ASSERT_EQ(Time::Scale(), 0);
    Get<IGameManager>().LoadLoading();
    Play("until Loading 1\n until home-page 3");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Get<IGameManager>().IsGameLoaded);
}

TEST_F(StartUp, OneSeedGivesOneRun) {
    const auto run = [this](const char* folder) {
        // Each run gets an empty folder of its own, so the second does not start from the progress
        // of the first.
        Options.DataDir.replace_filename(folder);
        std::filesystem::create_directory(Options.DataDir);
        StartInLobby();
        Play("race Camry Miami City Level 2\n wait 4\n monkey 8");
        // The next random number is compared too: it differs if one run drew more numbers than the
        // other, even when both screens look alike.
        return ScreenReader::Dump() + std::to_string(Random::Shared().Next());
    };
    EXPECT_EQ(run("first"), run("second"));
}

}  // namespace

}  // namespace velorun
