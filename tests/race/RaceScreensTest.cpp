// The HUD, the pause menu, the hints and the results, in the real race.

#include "core/account/IAccountManager.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/settings/ISettingsManager.hpp"
#include "drive/RaceShortcut.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/flow/IPositionController.hpp"
#include "race/hints/GameTutorialManager.hpp"
#include "race/hud/GameUI.hpp"
#include "race/hud/Map.hpp"
#include "race/level/ICarController.hpp"
#include "race/pause/IGamePauseManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {
namespace {

using testing::HasSubstr;

constexpr const char* LevelName = "Miami City Level 1";

/// A career race on a long empty road, with a car that stays on the start line unless it is driven.
class RaceScreensTest : public GameTest {
protected:
    // Automatic throttle goes off so that the car waits on the start line. The ids in hintsShown
    // are pasted into a JSON array, so they must be separated by commas.
    void Launch(const std::string& hintsShown = "0,1,2,3,4,5,6") {
        OverrideContent("tracks/Miami City/Miami City Level 1.track", "pace 170\nflat seconds=20\nflat seconds=20\n");
        Store(GameTutorialManager::LoadKey, R"({"CompletedTutorials":[)" + hintsShown + "]}");
        StartInLobby();
        Get<ISettingsManager>().AutoAcceleration().Set(false);
        SetGoals({{RaceGoal::FinishTheRace}, {RaceGoal::PerformSpin, 2}, {RaceGoal::NitroTime, 5}});
    }

    static const LevelConfig& Level() { return *LevelConfig::Find(LevelName); }
    static void SetGoals(std::vector<Flag> flags) {
        // This writes through the const config into the shared entry of the level, so the goals
        // hold for later races too and have to be in place before Race().
        const_cast<SeasonLevel*>(Level().AsSeasonLevel())->Flags = std::move(flags);
    }

    void Race(std::string_view name = LevelName) {
        RaceShortcut::Start(name, CarId::Camry);
        // A test may call this while an earlier race is still on screen. The short wait lets the
        // change of scene begin, so that Until does not settle for the old GameUI.
        Drive().Wait(0.1);
        Drive().Until("GameUI");
        Drive().Wait(0.1);
    }

    Car& Player() const { return *Get<ICarController>().Car(); }
    std::int64_t Coins() const { return Get<IAccountManager>().Coins().Value(); }

    MapMarker& PutMarker(MapMarkerType type, float ahead) const {
        auto& marker = Player().GetNode().Parent()->AddChild().Add<MapMarker>(type);
        MoveMarker(marker, ahead);
        return marker;
    }
    // The distance is taken along x from where the car is now. A negative one puts the marker
    // behind the car, and the marker does not follow when the car moves.
    void MoveMarker(const MapMarker& marker, float ahead) const {
        marker.GetNode().SetWorldPosition(Player().GetNode().WorldPosition() + Vec2{ahead, 0});
    }

    // Reports a contact without driving into one. The node is switched off before it gets its
    // collider and the event is executed by hand, so only the tag matters, not where the node
    // lies.
    void Touch(const std::string& tag) const {
        Node& node = Player().GetNode().Parent()->AddChild();
        node.Tag = tag;
        node.SetActive(false);
        Player().TriggerEntered.Execute(Handle<Collider>(node.Add<BoxCollider>()));
    }

    // The place is written after the game is finished. The call returns once the goals page is up,
    // so a caller can compare coins and XP straight away.
    void FinishIn(int place) {
        Get<IGameController>().FinishGame();
        Get<IPositionController>().SetPlayerPosition(place);
        Drive().Until("goals-page");
    }
};

TEST_F(RaceScreensTest, ReadoutsFollowTheUnitAndTheMode) {
    Launch();
    Race();
    // With time stopped, the race cannot change the speed or the time between setting them and
    // reading them.
    Time::SetScale(0);
    Player().Speed.Set(160);
    // The value is in milliseconds: 65250.4 is 1 min, 5 s and 250 ms, and the remaining 0.4 is not
    // shown.
    Player().RacingTime = 65250.4;
    Drive().Frame();
    EXPECT_EQ(Drive().Text("GameUI/speed"), "160");
    EXPECT_EQ(Drive().Text("GameUI/time"), "01:05.250");
    EXPECT_FALSE(Drive().Sees("GameUI/distance"));

    Get<ISettingsManager>().SpeedUnit().Set(SpeedUnit::MpH);
    // 160.5 km/h is about 99.7 mph, so the expected 99 means that the fraction is cut off, not
    // rounded.
    Player().Speed.Set(160.5F);
    PutMarker(MapMarkerType::SpeedCamera, 200);
    Drive().Wait(0.1);
    EXPECT_EQ(Drive().Text("GameUI/speed"), "99");
    EXPECT_EQ(Drive().Text("GameUI/unit"), "MpH");
    EXPECT_EQ(Drive().Text("warning/limit"), "100");

    Race("Miami City");
    EXPECT_TRUE(Drive().Sees("GameUI/distance"));
    EXPECT_FALSE(Drive().Sees("GameUI/time"));
    EXPECT_FALSE(Drive().Sees("RaceGoalItem"));
}

TEST_F(RaceScreensTest, NitroBarGrowsSmoothlyPulsesWhenFullAndDropsAtOnce) {
    Launch();
    Race();
    const Panel& fill = *Drive().Until("nitro-bar").Find("fill")->Get<Panel>();
    Player().CollectedNitro.Set(1);
    // The property jumps to 1 at once, but the bar has to be on its way after 0.05 s and full
    // within the next 0.3 s.
    Drive().Wait(0.05);
    EXPECT_THAT(fill.Fill(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Drive().Wait(0.3);
    EXPECT_TRUE(Drive().Sees("nitro-bar/full"));

    Drive().Tap("GameUI/nitro");
    Drive().Wait(0.2);
    EXPECT_LT(fill.Fill(), 1);
    // Exact equality is the point here: on the way down the bar shows the tank itself, with no
    // easing that lags behind it.
    EXPECT_EQ(fill.Fill(), Player().CollectedNitro.Value());
    EXPECT_FALSE(Drive().Sees("nitro-bar/full"));
}

TEST_F(RaceScreensTest, StuntLinesCountRepeatsAndGoalLinesFollowTheirGoal) {
    Launch();
    Race();
    EXPECT_EQ(ScreenReader::Find("RaceGoalItem").size(), 2) << "finishing has no progress to show";

    Player().Spins.Set(1);
    Drive().Wait(2);
    EXPECT_EQ(Drive().Text("stunt"), "SPIN");
    EXPECT_FALSE(Drive().Sees("RaceInfoItem/count"));
    EXPECT_THAT(Drive().Text("progress"), HasSubstr("1/2"));

    // A repeat renews the line: the one from the first spin, 2 s old by now, must last 2 s more
    // and count all three. The goal's progress stops at its target, so three spins still read 2/2.
    Player().Spins.Set(2);
    Player().Spins.Set(3);
    Player().NitroTime.Set(1);
    Player().NitroTime.Set(2.35F);
    Drive().Wait(2);
    EXPECT_EQ(Drive().Text("RaceInfoItem/count"), "x3");
    EXPECT_EQ(Drive().Text("stunt#2"), "NITRO: 2.35s");
    EXPECT_THAT(Drive().Text("progress"), HasSubstr("2/2"));
    // As a float, 2.35 lies slightly under 2.35, so one decimal gives 2.3.
    EXPECT_THAT(Drive().Text("progress#2"), HasSubstr("2.3s/5s"));

    // This makes 3.2 s since the last change, which is long enough for the lines to go. The next
    // spin then finds no line to add to.
    Drive().Wait(1.2);
    EXPECT_FALSE(Drive().Sees("RaceInfoItem"));
    Player().Spins.Set(4);
    Drive().Wait(0.5);
    EXPECT_FALSE(Drive().Sees("RaceInfoItem/count")) << "a later spin starts a new count";
}

TEST_F(RaceScreensTest, WarnsOfOneHazardAtATime) {
    Launch();
    Race();
    ComingMarker& warning = Get<GameUI>().GetNode().GetInChildren<Map>()->Warning();
    int blinks = 0;
    Owner listener;
    warning.OnBlinking.Subscribe(listener, [&] { ++blinks; });
    // The map needs a few frames to notice a moved marker, so each look at the warning lets some
    // time pass first.
    const auto warned = [&] {
        Drive().Wait(0.05);
        return warning.Current();
    };

    MapMarker& hole = PutMarker(MapMarkerType::Hole, 2000);
    EXPECT_EQ(warned(), nullptr) << "neither cars nor what is out of range";
    MoveMarker(hole, 150);
    EXPECT_EQ(warned(), &hole);

    // Police at 120 takes over from the hole at 150, as it is nearer and of another kind. The
    // second one at 110 is nearer still, but may not replace a warning of its own kind.
    MapMarker& police = PutMarker(MapMarkerType::Police, 120);
    MapMarker& nearerPolice = PutMarker(MapMarkerType::Police, 110);
    EXPECT_EQ(warned(), &police) << "only another kind takes over";
    EXPECT_FALSE(Drive().Sees("warning/HoleIcon"));
    EXPECT_EQ(blinks, 0);

    for (const float ahead : {90.F, 40.F}) {
        MoveMarker(police, ahead);
        // The result is not needed, but the call runs the frames in which the map sees this
        // distance. Without it the marker would jump from 120 straight to 40, and one blink for
        // two steps would prove nothing.
        warned();
    }
    EXPECT_EQ(blinks, 1);

    // A marker that the car has passed gives up its warning, and now the other police at 110 may
    // have it.
    MoveMarker(police, -1);
    EXPECT_EQ(warned(), &nearerPolice);
    // Covers both ways for a marker to vanish, destroyed and switched off. The reference to police
    // must not be used after this.
    police.GetNode().Destroy();
    nearerPolice.SetActive(false);
    EXPECT_EQ(warned(), &hole);
    EXPECT_FALSE(Drive().Sees("PoliceIcon"));
}

TEST_F(RaceScreensTest, MovedButtonsDriveNothingAndKeepTheirPlaceUntilReset) {
    Launch();
    Race();
    const auto place = [this] { return Drive().Until("GameUI/nitro").Position; };
    const Vec2 start = place();
    // Outside the controls panel a drag must leave the button where it is.
    Drive().Drag("GameUI/nitro", {-200, -200});
    EXPECT_EQ(place(), start);

    // The tank is filled so that a press which reached the car would inject nitro. Only then does
    // None show that the panel keeps the drag from driving.
    Player().CollectedNitro.Set(1);
    Play("tap pause\ntap controls\ndrag GameUI/nitro -200 -200");
    const Vec2 moved = place();
    // Dragging by -200 raises the position by 200, as y runs the other way in the layout than in
    // the drag.
    EXPECT_NEAR(moved.y, start.y + 200, 1);
    EXPECT_EQ(Player().InjectedNitroId.Value(), NitroId::None);

    // Leaving by the keys, from the panel to the menu and from there to the race, must leave a HUD that drives.
    Play("key escape\nkey escape\ntap GameUI/nitro");
    EXPECT_EQ(Player().InjectedNitroId.Value(), NitroId::Regular);

    // After the restart the place can only come from what was stored, and the reset has to clear
    // that entry as well as move the button.
    Restart();
    Race();
    EXPECT_EQ(place(), moved);
    Play("tap pause\ntap controls\ntap reset-controls");
    EXPECT_EQ(place(), start);
    EXPECT_EQ(Stored("GameButton_Pos_nitro"), "");
}

TEST_F(RaceScreensTest, PauseSetsOptionsAndLeavesWithNothing) {
    Launch();
    const std::int64_t coins = Coins();
    // Race() would wait until the HUD is there, when the intro is over. This starts the race
    // directly so that the pause falls into the intro.
    RaceShortcut::Start(LevelName, CarId::Camry);
    Drive().Wait(0.5);
    Get<IGamePauseManager>().Pause();
    Play("tap resume\nwait 0.1");
    EXPECT_FALSE(Drive().Sees("GameUI")) << "the intro is still playing";

    // A brake that is held into the pause is let go.
    Play("until GameUI\npress brake\nkey escape\nrelease\ntap resume\nkey right down\nwait 2\nkey right up");
    EXPECT_GT(Player().Speed.Value(), 20);

    // Both sliders are dragged 600 to one side, far enough to reach their ends, so the test can
    // compare with the limits instead of a value in between.
    Play("tap pause\ntap camera\ndrag camera-distance 600 0\ntap panel-back\ntap sound\ndrag volume -600 0");
    auto& settings = Get<ISettingsManager>();
    EXPECT_EQ(settings.CameraDistance().Value(), settings.MaxCameraDistance());
    EXPECT_EQ(settings.SoundVolume().Value(), 0);

    // Leaving has to undo the pause as well: the scale is back at 1 although no one resumed.
    Play("tap panel-back\ntap exit-race\nwait 0.1");
    EXPECT_FALSE(Get<IGameManager>().IsGameLoaded);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(RaceScreensTest, LeavingTheWindowPausesAndEscapeWalksBackThroughThePause) {
    Launch();
    Race();
    const auto& paused = Get<IGamePauseManager>().IsPaused();
    // Both events are queued before a frame runs, so the loss of focus must still pause even
    // though the focus is already back when the game looks.
    for (const bool focused : {false, true}) Get<Input>().Push(Input::FocusEvent{focused});
    Drive().Wait(0.5);
    EXPECT_TRUE(paused.Value()) << "coming back leaves the menu open";

    // The first escape closes the sound panel and shows the menu again, the second closes the menu
    // and returns to the race.
    Play("tap sound\n key escape\n until resume 0\n gone volume 0\n key escape\n wait 0.1\n until GameUI 0");
    EXPECT_FALSE(paused.Value());
    EXPECT_EQ(Time::Scale(), 1);

    // Hidden, the race pauses and falls silent; shown again, it stays paused and is heard.
    auto& mixer = Get<Mixer>();
    Get<Input>().Push(Input::BackgroundEvent{true});
    Drive().Frame();
    EXPECT_TRUE(paused.Value());
    EXPECT_TRUE(mixer.IsSilent());
    Get<Input>().Push(Input::BackgroundEvent{false});
    Drive().Frame();
    EXPECT_FALSE(mixer.IsSilent());
    // Escape works both ways: the first press resumes the race, the second pauses it again, and so
    // the menu is there at the end.
    Play("key escape\n wait 0.1\n key escape\n wait 0.1\n until resume 0");
}

TEST_F(RaceScreensTest, LeavingTheWindowOnTheResultsPausesAndResumingLeavesTheResultsAsTheyWere) {
    Launch();
    Race();
    // The autopilot takes the race to its real end, so that the pause opens over the results view.
    Play("autopilot\n until GameResultsView 5");
    Get<Input>().Push(Input::FocusEvent{false});
    Drive().Wait(0.5);
    Play("until resume 0\n key escape\n wait 0.5\n gone GamePauseView 0");
    EXPECT_EQ(Time::Scale(), 1);
    // Resuming must not bring back the HUD of a race that is over, and the button of the results
    // has to react again.
    Play("gone GameUI 0\n tap GameResultsView/next");
}

TEST_F(RaceScreensTest, HintsHoldTimeTogetherWithThePauseAndComeOnce) {
    Launch("");
    RaceShortcut::Start(LevelName, CarId::Camry);
    // Race() is not used, because the popup stops time before the race gets going. Waiting 5 s
    // shows that it does not close by itself.
    Play("until ControlsInfoPopup\nwait 5");
    EXPECT_EQ(Time::Scale(), 0);
    // The pause opens and closes on top of a hint. Resuming gives up only the pause's own hold on
    // time, so the scale stays 0 until the key that the hint asks for is pressed.
    Play("tap go\nuntil hint-accelerate\nkey escape\ntap resume\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 0) << "the hint still holds it";
    EXPECT_TRUE(Drive().Sees("hint-accelerate/bubble"));
    Play("key right\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 1);

    PutMarker(MapMarkerType::Finish, 90);
    Play("until hint-map\nuntil hint-brake\nuntil hint-warning");
    // One tap is enough to set time going again after the map, brake and warning hints have
    // appeared.
    Drive().TapAt({960, 540});
    EXPECT_EQ(Time::Scale(), 1);

    Touch("JumpPoint");
    Play("until hint-spin\nwait 0.1\nkey down");
    // The spin hint was shown a moment ago, so the same trigger may not stop time a second time.
    Touch("JumpPoint");
    EXPECT_EQ(Time::Scale(), 1);

    // A hint whose moment comes after the ending waits for the next race.
    Player().CollectedNitro.Set(0.3F);
    Drive().Wait(0.3);
    FinishIn(1);
    Drive().Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    Race();
    Player().CollectedNitro.Set(0.3F);
    Drive().Until("hint-nitro", 1);
    // The ids are in the order in which the hints came, not sorted, and each is there once
    // although the jump point was touched twice. The nitro hint is saved as soon as it shows, as
    // nothing has dismissed it yet.
    EXPECT_EQ(Stored(GameTutorialManager::LoadKey), R"({"CompletedTutorials":[0,2,1,5,6,4,3]})");
}

TEST_F(RaceScreensTest, CareerRacesPayEachGoalAndTheLevelOnce) {
    struct Case {
        int place;
        int spins;
        int coins;
        bool completes;
    };
    Launch();
    SetGoals({{RaceGoal::FinishTheRace}, {RaceGoal::PerformSpin, 2}});
    const_cast<SeasonLevel*>(Level().AsSeasonLevel())->CurrencyReward = {CurrencyType::Token, 7};
    const std::int64_t tokens = Get<IAccountManager>().Tokens().Value();

    // Each sum is the pay for the place plus the pay for the goal newly met: 30 for seventh and
    // 1000 for finishing, then 1030 for first and 1005 for the spins. The level is complete only
    // when both goals have been met, which takes the two races together.
    for (const Case& race : {Case{7, 0, 30 + 1000, false}, Case{1, 2, 1030 + 1005, true}}) {
        Race();
        const std::int64_t before = Coins();
        const int xp = Get<IXpManager>().Points();
        Player().Spins.Set(race.spins);
        FinishIn(race.place);
        EXPECT_EQ(Coins() - before, race.coins);
        // XP is the same 14 for seventh and for first place, with or without the spins.
        EXPECT_EQ(Get<IXpManager>().Points() - xp, 14);
        EXPECT_EQ(Get<ICareerManager>().IsLevelCompleted(Level()), race.completes);

        Play("tap standings\ntap hide-standings\ntap goals-page/next\nwait 0.5");
        EXPECT_EQ(Drive().Text("total"), FormatWithCommas(race.coins));
        EXPECT_EQ(Drive().Sees("level-reward"), race.completes);
        Play("tap rewards-page/next\nwait 0.5");
        EXPECT_FALSE(Get<IGameManager>().IsGameLoaded);
    }

    // The tokens for the level are handed out in the lobby, so the popup has to be gone through
    // before they are counted.
    Play("through Lobby RewardsPopup/next");
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value() - tokens, 7);
    Race();
    Player().Spins.Set(2);
    FinishIn(2);
    Play("tap goals-page/next\nwait 0.5");
    // Second place alone is worth 780. Both goals are met again, but neither they nor the level
    // pay twice.
    EXPECT_EQ(Drive().Text("total"), "780");
    EXPECT_FALSE(Drive().Sees("level-reward"));
}

TEST_F(RaceScreensTest, AFailedRacePaysNothingAndARetryCostsFuel) {
    Launch();
    auto& garage = Get<IGarageManager>();
    Get<IInventoryManager>().AddCards(CarId::Camry, 1);
    while (garage.GetFuel(CarId::Camry) > 1) garage.UseFuel(CarId::Camry);
    const std::int64_t coins = Coins();

    // One unit of fuel is left, and starting through the shortcut takes none of it. The retry uses
    // it up, so the second failure can offer no other.
    Race();
    Touch("Hole");
    Play("tap retry\nuntil GameUI");
    EXPECT_EQ(garage.GetFuel(CarId::Camry), 0);

    Touch("Hole");
    Drive().Until("no-fuel");
    EXPECT_FALSE(Drive().Sees("retry"));
    EXPECT_TRUE(Player().Failed);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Get<IXpManager>().Points(), 0);
    EXPECT_EQ(Get<ICareerManager>().GetCompletedLevelData(Level()), nullptr);
    Play("tap failed-page/next");
    EXPECT_FALSE(Get<IGameManager>().IsGameLoaded);
}

}  // namespace
}  // namespace velorun
