#pragma once

#include <functional>
#include <memory>

#include "engine/render/Image.hpp"

namespace velorun {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture that can be drawn at any size. It never changes, and needs no window until `DrawSprite` shows it.
class Sprite {
public:
    /// Gives the picture at a size in pixels. It is called on worker threads.
    using Rasteriser = std::function<Image(int width, int height)>;

    /// Reads an SVG, a PNG or a JPEG. The layers of an SVG take their `data-tint`, and its file is read again for
    /// each size. Throws ContentError.
    static SpritePtr Load(const std::filesystem::path& file);

    /// Reads a PNG or a JPEG, such as a download. Throws ContentError under `name`.
    static SpritePtr FromBytes(std::string_view bytes, const std::string& name,
                               size_t pixelLimit = Image::DefaultPixelLimit);
    static SpritePtr FromImage(Image image);

    /// A `scalable` picture gains detail when it is rasterised above its natural size.
    Sprite(Vec2 size, Rasteriser rasteriser, bool scalable);

    /// The natural size: an SVG's units, or an image's pixels.
    Vec2 Size() const { return _size; }
    bool IsScalable() const { return _scalable; }

    /// No two sprites ever share one.
    uint64_t Id() const { return _id; }

    Image Rasterise(int width, int height) const { return _rasteriser(width, height); }

    /// At the natural size.
    std::string EncodePng() const;

private:
    Vec2 _size;
    Rasteriser _rasteriser;
    bool _scalable;
    uint64_t _id;
};

}  // namespace velorun
