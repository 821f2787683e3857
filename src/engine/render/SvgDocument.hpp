#pragma once

#include <span>

#include <pugixml.hpp>

#include "engine/render/LayeredArt.hpp"

namespace velorun {

/// A parsed SVG file, from which any part of any run of layers can be rasterised, on any thread.
class SvgDocument {
public:
    /// Throws ContentError.
    explicit SvgDocument(const std::filesystem::path& file);

    const std::string& Name() const { return _name; }
    Vec2 Size() const { return _viewBox.Size(); }

    /// Every visible element at the top level, back to front.
    const std::vector<ArtLayer>& Layers() const { return _layers; }
    std::vector<ArtMarker> Markers() const;

    /// Draws `area`, given from the bottom left, of the layers from `first` on, each multiplied by its tint.
    Image Rasterise(size_t first, std::span<const Color> tints, const Rect& area, int width, int height) const;

    /// The same, into `height` rows of `image` from `top` on, as wide as it is: a band of a larger picture, drawn
    /// where it is kept.
    void RasteriseInto(Image& image, int top, int height, size_t first, std::span<const Color> tints,
                       const Rect& area) const;

private:
    Vec2 FromBottomLeft(Vec2 point) const { return {point.x - _viewBox.min.x, _viewBox.max.y - point.y}; }

    std::string _name;
    pugi::xml_document _xml;
    Rect _viewBox;
    std::vector<ArtLayer> _layers;
    std::vector<pugi::xml_node> _layerNodes;
};

}  // namespace velorun
