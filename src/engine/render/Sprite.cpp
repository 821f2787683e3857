#include "engine/render/Sprite.hpp"

#include <atomic>

#include "engine/base/Files.hpp"
#include "engine/render/SvgDocument.hpp"

namespace velorun {
namespace {

std::atomic<uint64_t> lastId;

SpritePtr LoadSvg(const std::filesystem::path& file) {
    const auto document = std::make_shared<const SvgDocument>(file);
    std::vector<Color> tints;
    for (const ArtLayer& layer : document->Layers()) tints.push_back(layer.Tint.value_or(Color::White));
    const auto rasterise = [document, tints](int width, int height) {
        return document->Rasterise(0, tints, {{}, document->Size()}, width, height);
    };
    return std::make_shared<Sprite>(document->Size(), rasterise, true);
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
    const Vec2 size = image.Size();
    return std::make_shared<Sprite>(
        size, [image = std::move(image)](int width, int height) { return image.Resized(width, height); }, false);
}

std::string Sprite::EncodePng() const {
    return Rasterise(int(std::ceil(_size.x)), int(std::ceil(_size.y))).EncodePng();
}

}  // namespace velorun
