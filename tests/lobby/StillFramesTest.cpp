#include "app/Game.hpp"
#include "engine/render/Window.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

/// The game in a window of its own, which it draws in as its loop does.
class StillFrames : public GameTest {
protected:
    /// Sleeps so long, runs a frame and draws it. True when it showed a new picture.
    bool Frame(double sleep = 0) {
        Engine& engine = Drive().GetGame().GetEngine();
        engine.Rest(sleep);
        Drive().GetGame().RunFrame(sleep > 0 ? 0 : Driver::FrameSeconds);
        engine.Draw(_window.Painter());
        return _window.Present();
    }

    double Idle() { return Drive().GetGame().GetEngine().SecondsToNextFrame(); }

    Window _window{{.Width = 1280, .Height = 720, .Offscreen = true}};
};

TEST_F(StillFrames, AStillHomePageIsNotDrawnAndItsFirstChangeIs) {
    StartInLobby();
    // The first offer fades in, and then nothing moves until the next one.
    for (int frame = 0; frame < 600 && (Frame() || Idle() < 1); ++frame) {
    }
    const double rotation = Idle();
    ASSERT_GT(rotation, 1);
    EXPECT_LE(rotation, 7);
    EXPECT_FALSE(Frame());
    EXPECT_NEAR(Idle(), rotation - Driver::FrameSeconds, 1e-3);

    // Sleeping through the still stretch, which ends on the millisecond after, puts off nothing: the next offer starts
    // to fade in once it is due.
    EXPECT_FALSE(Frame(Idle() + 0.001));
    EXPECT_EQ(Idle(), 0);
    EXPECT_TRUE(Frame());
    for (int frame = 0; frame < 600 && (Frame() || Idle() < 1); ++frame) {
    }

    // Input ends a still stretch in the frame that takes it.
    ASSERT_FALSE(Frame());
    Drive().Hover("race");
    EXPECT_TRUE(Frame());
}

TEST_F(StillFrames, ACountdownLooksAtTheClockOnceASecondAndDrawsOnlyANewTime) {
    StartInLobby();
    Play("tap events-tile\n until countdown");
    for (int frame = 0; frame < 600 && (Frame() || Idle() < 0.5); ++frame) {
    }
    EXPECT_LE(Idle(), 1);
    const std::string shown = Drive().Text("countdown");
    EXPECT_FALSE(Frame(Idle() + 0.001));
    EXPECT_GT(Idle(), 0.9);
    EXPECT_EQ(Drive().Text("countdown"), shown);
}

TEST_F(StillFrames, AFocusedFieldWakesToBlinkItsCaret) {
    StartInLobby();
    Play("tap profile\n tap rename\n wait 0.3");
    for (int frame = 0; frame < 600 && Frame(); ++frame) {
    }
    // Half a blink at most, and the caret shown after it has changed.
    const double blink = Idle();
    EXPECT_GT(blink, 0);
    EXPECT_LE(blink, 0.5);
    EXPECT_TRUE(Frame(blink + 0.001));
}

TEST_F(StillFrames, AStillPauseMenuSleeps) {
    Store("QXGmmTutMNoooRe", R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
    StartInLobby();
    Play("race Camry Miami City Level 1\n wait 5\n tap pause");
    for (int frame = 0; frame < 600 && (Frame() || Idle() < 0.5); ++frame) {
    }
    EXPECT_GE(Idle(), 0.5);
    EXPECT_FALSE(Frame());
}

}  // namespace

}  // namespace velorun
