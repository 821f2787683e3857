#pragma once

#include <memory>
#include <span>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Vertex;

namespace velorun {

/// Draws textured triangles whose corners are all opaque white straight from the texture, with a program of its own.
/// SDL's program multiplies every pixel by a colour that it interpolates from the corners. Software OpenGL does that
/// work for every pixel even where the colour is white, as it is for most of a race's scenery. Leaving it out there
/// takes about a tenth off a race's frame.
///
/// It draws into the window alone, between SDL's own batches, and leaves OpenGL's state as SDL set it.
class UntintedDrawer {
public:
    /// Null where the renderer is not OpenGL, or has no programs.
    static std::unique_ptr<UntintedDrawer> For(SDL_Renderer* renderer);

    ~UntintedDrawer();
    UntintedDrawer(const UntintedDrawer&) = delete;
    UntintedDrawer& operator=(const UntintedDrawer&) = delete;

    /// Draws the triangles of `indices` from OpenGL's `texture` into the window, within `clip` or everywhere: copied
    /// where `solid`, or else blended as colours multiplied by their alpha.
    void Draw(unsigned texture, bool solid, std::span<const SDL_Vertex> corners, std::span<const int> indices,
              const SDL_Rect* clip);

    /// Gives OpenGL back to SDL, as it was. SDL must not draw until this is called after a `Draw`.
    void Leave();

private:
    struct Gl;
    struct Saved;

    UntintedDrawer(SDL_Renderer* renderer, std::unique_ptr<Gl> gl, unsigned program, int sizeUniform);

    void Enter();

    SDL_Renderer* _renderer;
    std::unique_ptr<Gl> _gl;
    unsigned _program;
    int _sizeUniform;
    std::unique_ptr<Saved> _saved;
    /// The window's, in pixels, while drawing.
    int _height = 0;
};

}  // namespace velorun
