/*
 * Harms the game's data one piece at a time and checks that the game still starts, plays and keeps
 * the rest. One test plays a rich save into being, then starts the game anew for each harmed copy
 * of each record; the other does so for the files under the server content. Both write the whole
 * save back before each start, so no round inherits what an earlier one left.
 */
#include <regex>

#include "core/localization/ILocalizationManager.hpp"
#include "core/localization/LocalizationData.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "core/products/IPendingRewards.hpp"
#include "drive/Autopilot.hpp"
#include "drive/Monkey.hpp"
#include "drive/RaceShortcut.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/base/Files.hpp"
#include "engine/scene/SceneManager.hpp"
#include "long/Damage.hpp"
#include "long/LongTest.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "platform/preferences/IPreferenceStore.hpp"
#include "platform/preferences/SqlitePreferenceStore.hpp"
#include "race/flow/IGameController.hpp"
#include "store/promo/IPromoCodesManager.hpp"

namespace velorun {

namespace {

namespace fs = std::filesystem;

// Drops full blocks of twenty W's, so a run of 45 leaves five, and cuts the rest to 400 characters
// to keep traces readable.
std::string Excerpt(const std::string& text) {
    return std::regex_replace(text, std::regex("W{20}"), "").substr(0, 400);
}

class DamagedData : public LongTest, public testing::WithParamInterface<Damage> {
protected:
    /// The save of a player who has been everywhere.
    Records PlayForRecords() {
        StartRich();
        Race("Miami City Level 2", 120);
        Race("Miami City", 20);
        Play("tap towers-tile\ntap climb\ntap choose-ride\ntap CarButton\ntap play\nautopilot\nwait 3");
        Get<IMultiplayerManager>().UseTicket(1);
        Monkey(Drive()).Play(300);
        EXPECT_TRUE(FindWayHome());
        EnterPromoCode();
        VisitScreens();
        Get<ILocalizationManager>().SetLocale(LocalizationData::DefaultLocale);
        // Owed last, with no frame driven afterwards, so that the records read below include a
        // debt not yet paid out.
        Get<IPendingRewards>().Owe(
            {Currency{CurrencyType::Coin, 5}, Blueprint{CarId::Civic, 2}, Pack{PackId::Gold, 1}});
        return StoredRecords();
    }

    void Race(std::string_view levelOrPlace, double seconds) {
        RaceShortcut::Start(levelOrPlace, CarId::Camry);
        Autopilot(Drive()).Drive(seconds);
        // Ends the race wherever the autopilot has got to, so a few seconds of driving are enough
        // for a result.
        Autopilot::RaceScene()->Services.Resolve<IGameController>().FinishGame();
        ASSERT_TRUE(FindWayHome()) << ScreenReader::Dump();
    }

    void EnterPromoCode() {
        Get<IPromoCodesManager>().OpenPopup();
        Drive().Wait(0.4);
        if (Drive().TapIfThere("InputField")) Play("type velorun\nkey enter\nwait 0.5");
    }

    void Restore(const Records& records) {
        Stop();
        SqlitePreferenceStore store(Options.DataDir / "preferences.db");
        // Also removes keys that the last round added, which writing the records back would not
        // touch.
        store.DeleteAll();
        for (const auto& [key, text] : records) store.SetString(key, text);
    }

    void PlayWithDamagedRecord(Records records, const std::string& key, const std::string& damaged) {
        records[key] = damaged;
        Restore(records);
        // Damage to the record may cost the accepted policy, so the privacy popup is as good a
        // start as the lobby.
        Start().WaitFor([this] { return Drive().Sees("Lobby") || Drive().Sees("PrivacyPopup"); });
        // Two outcomes are allowed. Either the game makes do with the damaged text, or it sets it
        // aside, and then it must name the key in a message and keep the exact text under the
        // suffixed key.
        if (!Get<IPreferencesService>().SetAsideKeys().empty()) {
            Play("until MessagePopup/\"" + key + "\" 3");
            EXPECT_EQ(Stored(key + std::string(IPreferencesService::SetAsideSuffix)), damaged);
        }
        VisitScreens();
        Race("Miami City Level 2", 4);
        ExpectNothingNegative();
        // Each also holds for an empty list, so this fits both outcomes and fails only when
        // another key was set aside.
        EXPECT_THAT(Get<IPreferencesService>().SetAsideKeys(), testing::Each(key));
        for (const auto& [other, text] : records) EXPECT_TRUE(other == key || !Stored(other).empty()) << other;
    }

    /// A file that the game cannot start without is asked for again, with a message, until it has been mended.
    void PlayWithDamagedFile(const fs::path& file, const std::string& damaged, const std::string& sound) {
        OverrideContent(file, damaged);
        Start().WaitFor([this] { return Drive().Sees("Lobby") || Drive().Sees("NoConnectionPopup"); });
        if (!Drive().Sees("Lobby")) {
            ASSERT_TRUE(Drive().Sees("NoConnectionPopup")) << ScreenReader::Dump();
            // Mended while the popup shows and with no restart, so reaching the lobby proves that
            // the running game asked again.
            OverrideContent(file, sound);
            Drive().Until("Lobby");
        }
        EXPECT_TRUE(Get<ILocalizationManager>().HasText("career"));
        EnterPromoCode();
        VisitScreens();
        ExpectNothingNegative();
    }
};

TEST_P(DamagedData, InASavedRecordCostsOnlyThatRecord) {
    const Records records = PlayForRecords();
    for (const auto& [key, text] : records) {
        for (const std::string& damaged : DamagedCopies(text, GetParam())) {
            SCOPED_TRACE(key + " = " + Excerpt(damaged));
            EXPECT_NO_THROW(PlayWithDamagedRecord(records, key, damaged));
        }
    }
}

TEST_P(DamagedData, InARemoteFileNeverStopsTheGame) {
    // PlayWithDamagedFile waits for the lobby or the connection popup only, so the policy has to
    // be accepted beforehand.
    Store("QXPRmmODKEMPol", R"({"IsPolicyAccepted":true})");
    Store("QXFtuPPE", R"({"Played":true,"Rewarded":true})");
    Start();
    const Records records = StoredRecords();
    const fs::path content = SourceFolder() / "content";
    for (const auto& entry : fs::recursive_directory_iterator(content / "server")) {
        const bool isPicture = entry.path().extension() == ".png";
        // The comparison relies on the order of Damage: pictures get just Truncated and
        // WrongShape, the first two, as the others replace values in JSON.
        if (entry.path().extension() != ".json" && !(isPicture && GetParam() <= Damage::WrongShape)) continue;
        const fs::path file = entry.path().lexically_relative(content);
        const std::string sound = ReadFile(entry.path());
        for (const std::string& damaged : DamagedCopies(sound, GetParam())) {
            SCOPED_TRACE(file.string() + (isPicture ? "" : " = " + Excerpt(damaged)));
            Restore(records);
            EXPECT_NO_THROW(PlayWithDamagedFile(file, damaged, sound));
        }
        // A copy that the game tolerated was never mended, and would otherwise stay in place while
        // the next file is tested.
        OverrideContent(file, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedData, testing::ValuesIn(EnumValues<Damage>()),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

}  // namespace

}  // namespace velorun
