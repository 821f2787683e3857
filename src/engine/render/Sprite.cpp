/*
 * Pairs a picture's natural size with a function that makes its pixels at a requested size. An SVG
 * is parsed once for its size and tints and again for each rasterisation, where large outputs are
 * split into bands drawn in parallel. Other formats are decoded once, and the kept image is
 * resized.
 */
#include "engine/render/Sprite.hpp"

#include <atomic>
#include <future>

#include "engine/base/Files.hpp"
#include "engine/render/SvgDocument.hpp"

namespace velorun {
namespace {

std::atomic<uint64_t> lastId;

/// A picture as large as the screen would keep one thread busy for several frames, so it is drawn in bands.
constexpr int PixelsPerBand = 150'000;
constexpr int MaxBands = 6;

Image RasteriseInBands(const SvgDocument& document, std::span<const Color> tints, int width, int height) {
    // For 1000 by 600 pixels this gives 4 bands. The cap by height leaves each band at least one
    // row.
    const int count = std::clamp(width * height / PixelsPerBand, 1, std::min(MaxBands, height));
    const Vec2 size = document.Size();
    if (count == 1) return document.Rasterise(0, tints, {{}, size}, width, height);
    // Rows count down from the top while the drawing's y grows upward, so row 0 maps to the full
    // height.
    const auto heightOfRow = [&](int row) { return size.y * (1 - float(row) / float(height)); };
    Image image(width, height);
    const auto draw = [&](int band) {
        // Neighbouring bands share this formula, so their rows neither overlap nor leave gaps: 601
        // rows in 4 bands split at 150, 300 and 450.
        const int top = height * band / count;
        const int bottom = height * (band + 1) / count;
        document.RasteriseInto(image, top, bottom - top, 0, tints,
                               {{0, heightOfRow(bottom)}, {size.x, heightOfRow(top)}});
    };
    std::vector<std::future<void>> others;
    // The tasks refer to locals here. If a band throws, destroying these futures still waits for
    // the rest before the image goes.
    for (int band = 1; band < count; ++band) others.push_back(std::async(std::launch::async, draw, band));
    draw(0);
    for (auto& other : others) other.get();
    return image;
}

SpritePtr LoadSvg(const std::filesystem::path& file) {
    const SvgDocument document(file);
    std::vector<Color> tints;
    for (const ArtLayer& layer : document.Layers()) tints.push_back(layer.Tint.value_or(Color::White));
    // A parsed drawing takes about as much memory as its pixels, and parsing is quick beside rasterising.
    const auto rasterise = [file, tints](int width, int height) {
        return RasteriseInBands(SvgDocument(file), tints, width, height);
    };
    return std::make_shared<Sprite>(document.Size(), rasterise, true);
}

}  // namespace

Sprite::Sprite(Vec2 size, Rasteriser rasteriser, bool scalable)
    : _size(size), _rasteriser(std::move(rasteriser)), _scalable(scalable), _id(++lastId) {}

SpritePtr Sprite::Load(const std::filesystem::path& file) {
    if (file.extension() == ".svg") return LoadSvg(file);
    return FromBytes(ReadFile(file), file.string());
}

SpritePtr Sprite::FromBytes(std::string_view bytes, const std::string& name, size_t pixelLimit) {
    return FromImage(Image::Decode(bytes, name, pixelLimit));
}

SpritePtr Sprite::FromImage(Image image) {
    // Read before the lambda's capture moves the image away.
    const Vec2 size = image.Size();
    return std::make_shared<Sprite>(
        size, [image = std::move(image)](int width, int height) { return image.Resized(width, height); }, false);
}

std::string Sprite::EncodePng() const {
    return Rasterise(int(std::ceil(_size.x)), int(std::ceil(_size.y))).EncodePng();
}

}  // namespace velorun
