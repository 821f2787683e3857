#pragma once

#include "engine/math/Rect.hpp"

struct SDL_Renderer;

namespace velorun {

/// Shows what was drawn into the window. Where the system can show a part of the picture and keep the whole of it, a
/// picture that differs from the last in a small part need only be drawn and shown there.
class Presenter {
public:
    /// Asks the renderer's context what it can do.
    explicit Presenter(SDL_Renderer* renderer);

    bool CanShowPart() const { return _part != Part::None; }

    /// Whether what is drawn into still holds the picture shown last.
    bool HoldsShown() const { return _holdsShown; }

    /// Shows these pixels, from the top left, and keeps the picture. Only where `CanShowPart`.
    void ShowPart(const Rect& pixels);

    /// Shows the whole picture, waiting for the screen where it is asked to.
    void ShowWhole();

    /// Hands the system what has been drawn so far, so that it makes those pixels while more is drawn.
    void Hurry();

private:
    enum class Part {
        None,
        /// The system copies a part of the back buffer to the screen, and leaves the back buffer alone.
        Copied,
        /// There is one buffer, as off the screen, and it is always what is shown.
        Single,
    };

    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Renderer* _renderer;
    Part _part = Part::None;
    CopySubBuffer _copy = nullptr;
    // Of the window's OpenGL, which is loaded again for a window made after the last one closed.
    void* (*_display)() = nullptr;
    unsigned long (*_drawable)() = nullptr;
    void (*_flush)() = nullptr;
    bool _holdsShown = false;
};

}  // namespace velorun
