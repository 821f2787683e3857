/*
 * Turns PNG and JPEG bytes into premultiplied pixels in memory, and such pixels back into PNG.
 * Decode reads the size from the header first, then lets SDL_image decode and hands the surface to
 * Adopt, which brings it to RGBA and multiplies the colours by alpha. The pixels stay
 * premultiplied while they are resized or measured; At and EncodePng divide the alpha out again. A
 * surface given to Adopt or AdoptRows is owned from that moment and freed on failure too.
 */
#include "engine/render/Image.hpp"

#include <fstream>
#include <memory>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/ContentError.hpp"

namespace velorun {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int PixelBytes = sizeof(Pixel);

// The cast to uint8_t keeps a char above 0x7f from filling the upper bits with its sign. The bytes
// 0x01 0x2c give 1 * 256 + 44 = 300. `at` must not lie past the end, where substr throws, so
// callers check the length first.
size_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    size_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | uint8_t(byte);
    return value;
}

// Walks the segments that follow the two start bytes until it meets a frame header, which holds
// the height at offset 5 and the width at 7. The loop asks for 9 bytes so that both can be read
// whole.
std::optional<size_t> JpegPixelCount(std::string_view bytes) {
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const auto marker = uint8_t(bytes[at + 1]);
        // 0xc4, 0xc8 and 0xcc lie among the frame markers but do not start a frame.
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;  // These have no length to skip by.
        // The length counts its own two bytes but not the marker's, hence the 2: a segment at 2
        // with length 16 is followed by one at 20. A second 0xff is padding, so a single byte is
        // skipped.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// What the header announces. The decoder cannot be asked: it allocates first.
std::optional<size_t> PixelCount(std::string_view bytes) {
    if (bytes.starts_with("\xff\xd8")) return JpegPixelCount(bytes);
    // 24 bytes reach to the end of the height: 8 of signature, 4 of length, 4 of type, 4 of width
    // and 4 of height.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
}

/// Shrinks or stretches the rows to `width` and turns them into columns, so that two passes resize both axes.
Image ResizeRowsAndTranspose(const Image& image, int width) {
    // `step` is how many old pixels go into a new one. From 3 to 2 it is 1.5, so the first new
    // pixel takes column 0 with weight 1 / 1.5 and half of column 1 with 0.5 / 1.5.
    Image result(image.Height(), width);
    const float step = float(image.Width()) / float(width);
    for (int y = 0; y < image.Height(); ++y) {
        const Pixel* row = image.Row(y);
        for (int x = 0; x < width; ++x) {
            const float from = float(x) * step;
            const float to = from + step;
            // Starting at one half makes the cast to uint8_t below round to the nearest value
            // instead of down.
            Color sum{0.5F, 0.5F, 0.5F, 0.5F};
            // `to` can be rounded to just past the last column, so the width is checked as well.
            for (int i = int(from); float(i) < to && i < image.Width(); ++i) {
                const float weight = (std::min(to, float(i + 1)) - std::max(from, float(i))) / step;
                sum = sum + Color{float(row[i].r), float(row[i].g), float(row[i].b), float(row[i].a)} * weight;
            }
            result.Row(x)[y] = {uint8_t(sum.b), uint8_t(sum.g), uint8_t(sum.r), uint8_t(sum.a)};
        }
    }
    return result;
}

SurfacePtr InRgba(SDL_Surface* surface) {
    SurfacePtr source(surface, SDL_FreeSurface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads `surface` before reset frees it. If it fails, the source becomes
        // null, which both callers test for.
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    return source;
}

/// Into the rows of `image` from `top` on.
void CopyPremultiplied(const SDL_Surface& source, Image& image, int top) {
    // The caller makes sure that the source fits. Rows are found by `pitch`, since a surface may
    // pad them beyond its width.
    for (int y = 0; y < source.h; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(source.pixels) + ptrdiff_t{y} * source.pitch;
        Pixel* to = image.Row(top + y);
        for (int x = 0; x < source.w; ++x, from += PixelBytes) {
            const uint8_t alpha = from[3];
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. At alpha
            // 255 the value stays as it is.
            const auto scaled = [alpha](uint8_t value) { return uint8_t((value * alpha + 127) / 255); };
            to[x] = alpha == 0 ? Pixel{} : Pixel{scaled(from[2]), scaled(from[1]), scaled(from[0]), alpha};
        }
    }
}

}  // namespace

// Colour and alpha are rounded by the same formula, with channel(1) being the alpha itself, so no
// colour can exceed it. Red 1 at alpha 0.5 gives 128 for both.
Pixel Pixel::From(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [alpha](float value) { return uint8_t(Clamp01(value) * alpha + 0.5F); };
    return {channel(color.b), channel(color.g), channel(color.r), channel(1)};
}

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(size_t(width) * size_t(height), Pixel::From(fill)) {}

Image Image::Decode(std::string_view bytes, const std::string& name, size_t pixelLimit) {
    const auto pixels = PixelCount(bytes);
    if (!pixels) throw ContentError(name, "not a PNG or JPEG picture");
    if (*pixels > pixelLimit) throw ContentError(name, "the picture is too large");
    // The 1 makes SDL_image close the reader, also when decoding fails.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!surface) throw ContentError(name, IMG_GetError());
    return Adopt(surface);
}

// A null surface or a failed conversion gives an empty image instead of an exception.
Image Image::Adopt(SDL_Surface* surface) {
    const SurfacePtr source = InRgba(surface);
    if (!source) return {};
    Image image(source->w, source->h);
    CopyPremultiplied(*source, image, 0);
    return image;
}

bool Image::AdoptRows(SDL_Surface* surface, int top) {
    const SurfacePtr source = InRgba(surface);
    // Once `top` is known not to be negative, the subtraction cannot overflow as `top + h` could.
    // In an image 100 high, 11 rows from 90 on are refused.
    if (!source || source->w != _width || top < 0 || source->h > _height - top) return false;
    CopyPremultiplied(*source, *this, top);
    return true;
}

// The caller keeps x and y within the image. A clear pixel returns early, as its alpha would be
// the divisor.
Color Image::At(int x, int y) const {
    const Pixel pixel = Row(y)[x];
    if (pixel.a == 0) return Color::Clear;
    const auto straight = [&](uint8_t value) { return Clamp01(float(value) / float(pixel.a)); };
    return {straight(pixel.r), straight(pixel.g), straight(pixel.b), float(pixel.a) / 255};
}

Rect Image::InkBounds() const {
    // The edges start out crossed, so the first inked pixel sets all four. Right and bottom lie
    // one past the ink: a lone pixel at (3, 2) gives (3, 2) to (4, 3). A bottom of 0 therefore
    // means that none was found.
    int left = _width, right = 0, top = _height, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = Row(y);
        for (int x = 0; x < _width; ++x) {
            if (row[x].a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return bottom == 0 ? Rect{} : Rect{{float(left), float(top)}, {float(right), float(bottom)}};
}

Image Image::Resized(int width, int height) const {
    if (width == _width && height == _height) return *this;
    // The second pass turns the picture upright again: 200 by 100 to 50 by 20 goes through an
    // image 100 wide and 50 high.
    return ResizeRowsAndTranspose(ResizeRowsAndTranspose(*this, width), height);
}

std::string Image::EncodePng() const {
    // PNG stores colours without the alpha multiplied in, so a copy is converted and the image
    // stays untouched. 100 at alpha 128 becomes (25500 + 64) / 128 = 199.
    std::vector<Pixel> straight = _pixels;
    for (Pixel& pixel : straight) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = uint8_t(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
        }
    }
    // The surface borrows the memory of `straight`, which must outlive it. BGRA32 matches the
    // order of the members of Pixel.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _width, _height, PixelBytes * 8,
                                                                _width * PixelBytes, SDL_PIXELFORMAT_BGRA32),
                             SDL_FreeSurface);
    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL_image from closing `sink`, which lives on the stack.
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw ContentError("PNG", IMG_GetError());
    return png;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a write that fails late would show only in the destructor, where nobody
    // checks it.
    if (!(stream << EncodePng() << std::flush)) throw ContentError(file.string(), "cannot be written");
}

}  // namespace velorun
