#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"

struct SDL_Surface;

namespace velorun {

/// One pixel, its colour already multiplied by its alpha so that filtering leaves no dark fringe.
struct Pixel {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
class Image {
public:
    static constexpr size_t DefaultPixelLimit = size_t{4096} * 4096;

    Image() = default;
    Image(int width, int height, Color fill = Color::Clear);

    /// Reads a PNG or a JPEG. One of more than `pixelLimit` pixels is refused before any memory is spent on it.
    /// Throws ContentError under `name`.
    static Image Decode(std::string_view bytes, const std::string& name, size_t pixelLimit = DefaultPixelLimit);

    /// For the engine's back end: converts a surface and frees it.
    static Image Adopt(SDL_Surface* surface);

    /// For the engine's back end: converts a surface as wide as this into its rows from `top` on, and frees it.
    /// False where the surface is missing, cannot be converted or does not fit.
    bool AdoptRows(SDL_Surface* surface, int top);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {float(_width), float(_height)}; }
    Pixel* Row(int y) { return _pixels.data() + ptrdiff_t{y} * _width; }
    const Pixel* Row(int y) const { return _pixels.data() + ptrdiff_t{y} * _width; }

    Color At(int x, int y) const;
    void Set(int x, int y, Color color) { Row(y)[x] = Pixel::From(color); }

    /// The pixels that are not wholly clear lie within this; empty when there are none.
    Rect InkBounds() const;

    /// Each new pixel is the mean of the old ones under it.
    Image Resized(int width, int height) const;

    std::string EncodePng() const;

    /// Makes the folder when it is missing. Throws ContentError.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace velorun
