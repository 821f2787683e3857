#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Vec2.hpp"
#include "engine/window/WindowPlacement.hpp"

struct SDL_Window;

namespace velorun {

class Painter;
class Sprite;

/// There is no display to open a window on, or nothing to draw with.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    bool Vsync = true;
    /// Draws just the same, but shows nothing and needs no display.
    bool Offscreen = false;
    /// Where the window was when it was last closed: it opens there again where the screens of now allow, and at
    /// the size and state above where they do not.
    std::optional<WindowPlacement> Restore;
};

/// A resizable window and the painter that draws into it.
class Window {
public:
    /// Throws DisplayError.
    explicit Window(const WindowOptions& options);
    ~Window();

    velorun::Painter& Painter() { return *_painter; }

    /// The size of the picture. On a dense screen it is larger than `PointSize`.
    Vec2 PixelSize() const;

    /// The size in the units of mouse positions.
    Vec2 PointSize() const;

    void SetIcon(const Sprite& icon);
    /// Minimised, or otherwise off the screen.
    bool IsHidden() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    /// Where it stands now, to be restored the next time.
    WindowPlacement Placement() const;

    /// Frames a second of the screen that the window is on; 60 when it does not say.
    int RefreshRate() const;

    /// Shows what was drawn, unless the window shows that picture already: then it is false. With vsync, where the
    /// system offers it, showing waits for the screen.
    bool Present();

private:
    struct Video;

    /// Where the window goes back to when it leaves the full screen.
    WindowPlacement Windowed() const;

    std::unique_ptr<Video> _video;
    WindowPlacement _windowed;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<velorun::Painter> _painter;
};

}  // namespace velorun
