#include "bench/Figures.hpp"
#include "bench/ShownGame.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "lobby/frame/IScreenManager.hpp"

namespace velorun {
namespace {

constexpr double FrameMilliseconds = Driver::FrameSeconds * 1000;
/// Between two waits, enough is drawn to keep the textures that a player's game would hold.
constexpr int FramesPerDrawing = 30;

/// The longest wait for each thing, in 60ths of a second.
class Waits {
public:
    /// Counts a drawn frame of the present wait. However quick it was, it stays on the screen for its 60th.
    void AddFrame(const Stopwatch& frame) { _frames += std::max(1.0, frame.Milliseconds() / FrameMilliseconds); }
    bool IsWaiting() const { return _frames > 0; }

    void End(const std::string& what) {
        Log::Info("{} takes {:.1f} frames", what, _frames);
        _longest = std::max(_longest, std::exchange(_frames, 0));
    }

    double Longest() const { return _longest; }

private:
    double _frames = 0;
    double _longest = 0;
};

const ScreenHistoryData* CurrentScreen() {
    const Scene* lobby = Engine::Current().Scenes().Find("Lobby");
    if (!lobby) return nullptr;
    const auto& history = lobby->Services.Resolve<IScreenManager>().History();
    return history.empty() ? nullptr : &history.back();
}

double SlowestScreen() {
    ShownGame game;
    Waits waits;
    Stopwatch frame;
    game.Drive().AfterFrame = [&] {
        const ScreenHistoryData* screen = CurrentScreen();
        if (screen && (!screen->Screen || waits.IsWaiting())) {
            game.Draw();
            waits.AddFrame(frame);
            if (screen->Screen) waits.End(screen->Type);
        } else if (Time::Frame() % FramesPerDrawing == 0) {
            game.Draw();
        }
        frame = {};
    };
    game.Play("bench/screens.drive");
    return waits.Longest();
}

double SlowestRace() {
    Waits waits;
    for (const char* place : Places) {
        ShownGame game;
        Stopwatch frame;
        game.Drive().AfterFrame = [&] {
            game.Draw();
            waits.AddFrame(std::exchange(frame, {}));
        };
        ShownGame::StartRace(place);
        game.Drive().Until("GameIntroView");
        waits.End(place);
    }
    return waits.Longest();
}

}  // namespace

Figures MeasureWaits() {
    return {{"race_load_frames", SlowestRace()}, {"screen_open_frames", SlowestScreen()}};
}

}  // namespace velorun
