#include "engine/render/Window.hpp"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Painter.hpp"
#include "engine/render/Sprite.hpp"

namespace velorun {
namespace {

constexpr int MinWidth = 480;
constexpr int MinHeight = 270;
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

SDL_Window* Open(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen && !options.Offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Width, options.Height, flags);
    if (!window) throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
    if (!options.Offscreen) SDL_SetWindowMinimumSize(window, MinWidth, MinHeight);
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
      _window(Open(options), SDL_DestroyWindow),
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

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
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
