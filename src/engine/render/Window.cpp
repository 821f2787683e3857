#include "engine/render/Window.hpp"

#include <vector>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Painter.hpp"
#include "engine/render/Sprite.hpp"

namespace velorun {
namespace {

constexpr int IconSize = 128;
constexpr int UsualRefreshRate = 60;
constexpr const char* NoDisplay = "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one";

/// Left alone, glibc learns to keep large blocks for reuse, in a heap for each thread. Pictures are made on many
/// threads and are soon freed, so that would hold on to about as much again as the game needs.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
}

std::vector<Rect> Screens() {
    std::vector<Rect> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        screens.push_back(Rect::FromSize({float(bounds.x), float(bounds.y)}, {float(bounds.w), float(bounds.h)}));
    }
    return screens;
}

/// Where it was last, where the screens allow; else the size asked for, in the middle of the first screen.
WindowPlacement Opening(const WindowOptions& options) {
    const std::vector<Rect> screens = Screens();
    if (const auto restored = options.Restore ? options.Restore->FittedTo(screens) : std::nullopt) return *restored;
    const Vec2 size{float(options.Width), float(options.Height)};
    const Vec2 corner = screens.empty() ? Vec2{} : screens.front().Center() - size / 2;
    return {int(corner.x), int(corner.y), options.Width, options.Height, options.Fullscreen};
}

SDL_Window* Open(const WindowOptions& options, const WindowPlacement& placement) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (placement.Fullscreen && !options.Offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.Title.c_str(), placement.X, placement.Y, placement.Width, placement.Height, flags);
    if (!window) throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
    if (!options.Offscreen) SDL_SetWindowMinimumSize(window, WindowPlacement::MinWidth, WindowPlacement::MinHeight);
    return window;
}

}  // namespace

struct Window::Video {
    explicit Video(bool offscreen) {
        ReturnLargeBlocksWhenFreed();
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
        }
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to choose, SDL falls back on a driver that shows nothing, and the game would seem to hang.
        const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) throw DisplayError(NoDisplay);
        // Looking for a Wayland display that nobody has named prints an error of its own.
        if (!chosen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw DisplayError(std::string("no display to open a window on: ") + SDL_GetError());
        }
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!chosen && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError(NoDisplay);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(const WindowOptions& options)
    : _video(std::make_unique<Video>(options.Offscreen)),
      _windowed(Opening(options)),
      _window(Open(options, _windowed), SDL_DestroyWindow),
      _painter(std::make_unique<velorun::Painter>(_window.get(), options.Vsync && !options.Offscreen)) {
    _painter->SetExact(options.Offscreen);
}

Window::~Window() = default;

Vec2 Window::PixelSize() const {
    return _painter->Size();
}

Vec2 Window::PointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {float(width), float(height)};
}

void Window::SetIcon(const Sprite& icon) {
    Image image = icon.Rasterise(IconSize, IconSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.Row(0), IconSize, IconSize, sizeof(Pixel) * 8,
                                                              IconSize * sizeof(Pixel), SDL_PIXELFORMAT_BGRA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

bool Window::IsHidden() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    _windowed = Windowed();
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
    if (fullscreen) return;
    // A window that opened on the full screen has never had a place of its own for the system to go back to.
    SDL_SetWindowSize(_window.get(), _windowed.Width, _windowed.Height);
    SDL_SetWindowPosition(_window.get(), _windowed.X, _windowed.Y);
}

WindowPlacement Window::Windowed() const {
    if (IsFullscreen()) return _windowed;
    WindowPlacement placement;
    SDL_GetWindowPosition(_window.get(), &placement.X, &placement.Y);
    SDL_GetWindowSize(_window.get(), &placement.Width, &placement.Height);
    return placement;
}

WindowPlacement Window::Placement() const {
    WindowPlacement placement = Windowed();
    placement.Fullscreen = IsFullscreen();
    return placement;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

bool Window::Present() {
    return _painter->Present();
}

}  // namespace velorun
