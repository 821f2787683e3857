/*
 * Runs a game frame by frame and plays it with finger, pointer and keys. Gestures push events into
 * the engine's Input and then run a frame, so that the game takes them in; SetKey leaves that
 * frame to its caller. Actions on a named target first wait until ScreenReader can reach it, and
 * throw DriveError when patience runs out.
 */
#include "drive/Driver.hpp"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "app/Game.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Window.hpp"
#include "engine/ui/ScrollView.hpp"

namespace velorun {

namespace {

constexpr int FingerId = 0;
constexpr int DragFrames = 12;

}  // namespace

Driver::Driver(GameOptions options) : _options(std::move(options)) {
    // A default start keeps the game's clock the same from run to run unless the caller chooses
    // one.
    if (!_options.VirtualStart) _options.VirtualStart = DefaultStart;
    _game = std::make_unique<Game>(_options);
}

Driver::~Driver() = default;

void Driver::Restart(TimeSpan away) {
    // The time must be read before the old game goes, and the old one is destroyed before the new
    // one is built, so that two never exist at once.
    _options.VirtualStart = _game->Now() + away;
    _game.reset();
    _game = std::make_unique<Game>(_options);
}

Input& Driver::GetInput() const {
    return _game->GetEngine().Services().Resolve<Input>();
}

void Driver::Frame() {
    const auto start = std::chrono::steady_clock::now();
    _game->RunFrame(FrameSeconds);
    // A pace of 2 gives each frame half its length in real time, and 0 runs without waiting. A
    // frame that took longer than its share is not followed by a sleep.
    if (_pace > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>(FrameSeconds / _pace));
    if (AfterFrame) AfterFrame();
}

// Rounded to whole frames, so less than half a frame runs none.
void Driver::Wait(double seconds) {
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) Frame();
}

// The time passes in one long frame, which skips the pacing and AfterFrame; the ordinary frame
// after it has both.
void Driver::Sleep(double seconds) {
    _game->RunFrame(seconds);
    Frame();
}

// The condition is tested before the first frame and again after the last, so one that already
// holds costs no frame.
bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    for (auto frames = std::llround(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

bool Driver::Sees(std::string_view target) const {
    return !ScreenReader::Find(target).empty();
}

// No frame runs between the last look and the second Find, so there is a node to return. It
// belongs to the game, and a later frame may remove it.
Node& Driver::Until(std::string_view target, double seconds) {
    if (!WaitFor([&] { return Sees(target); }, seconds)) throw DriveError(fmt::format("{} did not appear", target));
    return *ScreenReader::Find(target).front();
}

void Driver::UntilGone(std::string_view target, double seconds) {
    if (!WaitFor([&] { return !Sees(target); }, seconds)) throw DriveError(fmt::format("{} is still there", target));
}

std::string Driver::Text(std::string_view target) {
    return ScreenReader::TextOf(Until(target, TapPatience));
}

// Passes over matches that cannot be tapped and takes the first that can.
std::optional<Vec2> Driver::Reach(std::string_view target) const {
    for (Node* node : ScreenReader::Find(target)) {
        if (const auto point = ScreenReader::TapPoint(*node)) return point;
    }
    return std::nullopt;
}

Vec2 Driver::AwaitReach(std::string_view target) {
    if (WaitFor([&] { return Reach(target).has_value(); }, TapPatience)) return *Reach(target);
    throw DriveError(fmt::format("{} is {}", target, Sees(target) ? "covered or disabled" : "not on screen"));
}

// Remembers the point, so that Release lifts the finger where it last was.
void Driver::Finger(TouchPhase phase, Vec2 point) {
    _finger = point;
    GetInput().Push(Touch{FingerId, phase, point});
    Frame();
}

void Driver::Tap(std::string_view target) {
    TapAt(AwaitReach(target));
}

// Looks once, without waiting, and runs no frame when there is nothing to tap.
bool Driver::TapIfThere(std::string_view target) {
    const auto point = Reach(target);
    if (point) TapAt(*point);
    return point.has_value();
}

void Driver::TapAt(Vec2 point) {
    Finger(TouchPhase::Began, point);
    Release();
}

// The finger stays down until Release is called.
void Driver::Press(std::string_view target) {
    Finger(TouchPhase::Began, AwaitReach(target));
}
void Driver::Release() {
    Finger(TouchPhase::Ended, _finger);
}
void Driver::Drag(std::string_view target, Vec2 by) {
    DragFrom(AwaitReach(target), by);
}

// The sign of by.y is turned, so a positive one moves the finger towards smaller y. A drag by 120
// moves 10 in each of the 12 held frames, and takes 14 frames with the press and the release.
void Driver::DragFrom(Vec2 point, Vec2 by) {
    Finger(TouchPhase::Began, point);
    for (int i = 1; i <= DragFrames; ++i) Finger(TouchPhase::Held, point + Vec2{by.x, -by.y} * float(i) / DragFrames);
    Release();
}

void Driver::Hover(std::string_view target) {
    GetInput().Push(Input::HoverEvent{AwaitReach(target)});
    Frame();
}

void Driver::ScrollTo(std::string_view target) {
    // The wider reach is needed because the target may be scrolled out of view.
    const auto find = [&] { return ScreenReader::Find(target, ScreenReader::Reach::AlsoScrolledAway); };
    if (!WaitFor([&] { return !find().empty(); }, TapPatience)) throw DriveError(fmt::format("there is no {}", target));
    Node& node = *find().front();
    // Goes on to the root, as scroll views can be nested and each must bring the node into view.
    for (Node* outer = node.Parent(); outer; outer = outer->Parent()) {
        if (auto* view = outer->Get<ScrollView>()) view->SetOffset(view->OffsetOf(node));
    }
    Frame();
}

// Runs no frame, so several keys can change within the same one. A press also goes out as a text
// event carrying the key; a release does not.
void Driver::SetKey(Key key, bool down) {
    GetInput().Push(Input::KeyEvent{key, down});
    if (down) GetInput().Push(Input::TextEvent{"", key});
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        SetKey(key, down);
        Frame();
    }
}

void Driver::Type(const std::string& text) {
    GetInput().Push(Input::TextEvent{text});
    Frame();
}

// The options change too, so that a restart keeps the new size. The window is dropped because it
// has the old one, and the next Shot makes another.
void Driver::Resize(Vec2 pixels) {
    _options.Width = int(pixels.x);
    _options.Height = int(pixels.y);
    _game->GetEngine().GetDisplay().PixelSize = pixels;
    _window.reset();
    Frame();
}

void Driver::Shot(const std::filesystem::path& file) {
    // When set, this replaces the picture entirely: no window is made and no file is written.
    if (InPlaceOfShot) return InPlaceOfShot();
    if (!_window) {
        _window = std::make_unique<Window>(
            WindowOptions{.Width = _options.Width, .Height = _options.Height, .Vsync = false, .Offscreen = true});
        _window->Painter().SetExact(true);
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Draws the game as the last frame left it, and saves before Present, after which the drawn
    // image need not be there any more.
    _game->GetEngine().Draw(_window->Painter());
    _window->Painter().SavePng(file);
    _window->Present();
}

}  // namespace velorun
