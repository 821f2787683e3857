#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/render/Sprite.hpp"

namespace velorun {

class SvgDocument;

/// One top-level group of a drawing.
struct ArtLayer {
    std::string Id;
    /// Its `data-tint`. Such a layer is drawn in greys, to be multiplied by this colour or by another.
    std::optional<Color> Tint;
};

/// A circle or a polygon in a drawing's hidden group `Points`: where a wheel sits, or an outline to collide with.
struct ArtMarker {
    std::string Id;
    /// A circle's centre, or the middle of a polygon's bounds.
    Vec2 Center;
    float Radius = 0;
    std::vector<Vec2> Polygon;
};

/// Some layers as one sprite, trimmed to what they cover.
struct ArtPicture {
    /// Null when the layers draw nothing.
    SpritePtr Sprite;
    /// Where the sprite lies in the drawing.
    Rect Bounds;
};

/// An SVG whose top-level groups are layers, back to front. Positions are in the drawing's units, from its bottom
/// left with y up.
class LayeredArt {
public:
    /// Throws ContentError.
    static std::shared_ptr<const LayeredArt> Load(const std::filesystem::path& file);

    explicit LayeredArt(const std::filesystem::path& file);

    Vec2 Size() const;
    const std::vector<ArtLayer>& Layers() const;
    std::optional<size_t> FindLayer(std::string_view id) const;

    const std::vector<ArtMarker>& Markers() const { return _markers; }
    const ArtMarker* FindMarker(std::string_view id) const;

    /// Throws ContentError when there is none.
    const ArtMarker& Marker(std::string_view id) const;

    /// What a layer covers, with a thin clear margin.
    Rect Bounds(size_t layer) const;

    /// One layer without its tint.
    ArtPicture Picture(size_t layer) const;

    /// The layers from `first` on, each multiplied by its entry of `tints`; a clear tint leaves its layer out.
    /// While a sprite is in use, asking for the same again gives that sprite.
    ArtPicture Compose(size_t first, std::span<const Color> tints) const;

private:
    Rect Bounds(size_t first, size_t count) const;

    std::shared_ptr<const SvgDocument> _document;
    std::vector<ArtMarker> _markers;
    mutable std::map<std::pair<size_t, size_t>, Rect> _bounds;
    mutable std::map<std::string, std::weak_ptr<const Sprite>> _composed;
};

}  // namespace velorun
