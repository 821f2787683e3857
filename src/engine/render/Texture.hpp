#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/render/Coverage.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace velorun {

/// How a texture is read between its pixels.
enum class Sampling {
    /// Blended from the four nearest, for a texture that is stretched, turned or put between pixels.
    Filtered,
    /// The nearest alone, for one only ever drawn on whole pixels at its own size. It looks the same, and software
    /// OpenGL then fetches one pixel for each that it draws rather than four, which is much of a race's frame.
    PixelForPixel,
};

/// Pixels for a painter to draw from. It must not outlive that painter.
class Texture {
public:
    /// A clear one, to `Add` to.
    Texture(int width, int height);

    /// Runs `make`, which must give an image of that size, on a thread of its own once `Start` is called, or when it
    /// is first drawn.
    Texture(int width, int height, std::function<Image()> make, Sampling sampling = Sampling::Filtered);

    /// One that the renderer draws into, as a picture of what it drew.
    Texture(SDL_Renderer* renderer, int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    size_t Bytes() const { return size_t(_width) * size_t(_height) * sizeof(Pixel); }

    /// Starts making the pixels, if they are still to be made.
    void Start();

    /// Whether drawing it would not have to wait.
    bool IsReady() const;

    /// Tells it from every other texture, also from one made later in its place.
    uint64_t Serial() const { return _serial; }
    /// Whether what was drawn from it would look different if it were drawn again: its pixels are still to be made or
    /// handed to the renderer. Pixels added where nothing is drawn from do not count.
    bool HasChanges() const { return !_handle || _make || _pending.valid(); }

    /// Null until it has been drawn once.
    const Coverage* KnownCoverage() const { return _handle ? &_coverage : nullptr; }

    /// Puts pixels where nothing has been drawn from, not even the border of what was. Only a texture made clear can be
    /// added to.
    void Add(int x, int y, Image image);

    /// Waits for the pixels and hands over those that the renderer does not have yet.
    SDL_Texture* Upload(SDL_Renderer* renderer);

    /// Once uploaded, OpenGL's name for it where it can be drawn from with OpenGL's own calls, or else 0.
    unsigned GlName() const { return _glName; }

private:
    struct Patch {
        int X = 0;
        int Y = 0;
        Image Pixels;
    };

    uint64_t _serial;
    int _width;
    int _height;
    Sampling _sampling = Sampling::Filtered;
    Coverage _coverage;
    std::function<Image()> _make;
    std::future<std::pair<Image, Coverage>> _pending;
    std::vector<Patch> _patches;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _handle;
    unsigned _glName = 0;
};

}  // namespace velorun
