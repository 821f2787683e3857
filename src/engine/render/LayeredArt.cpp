/*
 * Measures and rasterises runs of layers of an SVG document and hands them out as sprites. Compose
 * first asks Bounds for the area that the layers cover, then looks for a live sprite with the same
 * layers and tints before it makes a new one. Both keep their results in caches that const methods
 * fill without a lock, so threads that share an object must take turns.
 */
#include "engine/render/LayeredArt.hpp"

#include <fmt/format.h>

#include "engine/base/ContentError.hpp"
#include "engine/render/SvgDocument.hpp"

namespace velorun {
namespace {

/// Bounds are found by drawing the layers this many pixels across.
constexpr float ProbeSide = 200;

/// In pixels of the probe: room for what it missed, and for a soft edge when the picture is turned.
constexpr float ProbeMargin = 1.5F;

}  // namespace

std::shared_ptr<const LayeredArt> LayeredArt::Load(const std::filesystem::path& file) {
    return std::make_shared<LayeredArt>(file);
}

// `_document` must stay declared before `_markers`, whose initialiser reads from it.
LayeredArt::LayeredArt(const std::filesystem::path& file)
    : _document(std::make_shared<SvgDocument>(file)), _markers(_document->Markers()) {}

Vec2 LayeredArt::Size() const {
    return _document->Size();
}

const std::vector<ArtLayer>& LayeredArt::Layers() const {
    return _document->Layers();
}

std::optional<size_t> LayeredArt::FindLayer(std::string_view id) const {
    const auto found = std::ranges::find(Layers(), id, &ArtLayer::Id);
    return found == Layers().end() ? std::nullopt : std::optional(size_t(found - Layers().begin()));
}

// The pointer leads into `_markers` and lasts no longer than this object; the same goes for what
// Marker returns.
const ArtMarker* LayeredArt::FindMarker(std::string_view id) const {
    const auto found = std::ranges::find(_markers, id, &ArtMarker::Id);
    return found == _markers.end() ? nullptr : &*found;
}

const ArtMarker& LayeredArt::Marker(std::string_view id) const {
    if (const ArtMarker* marker = FindMarker(id)) return *marker;
    throw ContentError(_document->Name(), fmt::format("the group Points has no '{}'", id));
}

Rect LayeredArt::Bounds(size_t layer) const {
    return Bounds(layer, 1);
}

Rect LayeredArt::Bounds(size_t first, size_t count) const {
    if (const auto known = _bounds.find({first, count}); known != _bounds.end()) return known->second;

    // The longer side gets 200 pixels: a drawing of 400 by 100 has a step of 2 units and a probe
    // of 200 by 50.
    const float step = std::max(Size().x, Size().y) / ProbeSide;
    const Vec2 pixels{std::ceil(Size().x / step), std::ceil(Size().y / step)};
    const Rect ink =
        _document->Rasterise(first, std::vector(count, Color::White), {{}, pixels * step}, int(pixels.x), int(pixels.y))
            .InkBounds();
    // Image rows count down from the top while drawing units go up from the bottom, so y is
    // flipped. In that probe, ink in rows 10 to 30 of 50 lies from 40 to 80 units, before a margin
    // of 3.
    const Rect bounds{Vec2{ink.min.x, pixels.y - ink.max.y} * step, Vec2{ink.max.x, pixels.y - ink.min.y} * step};
    // Empty results are stored too, so layers that draw nothing are probed once.
    return _bounds[{first, count}] = ink.IsEmpty() ? Rect{} : bounds.Expanded(ProbeMargin * step);
}

ArtPicture LayeredArt::Picture(size_t layer) const {
    return Compose(layer, {&Color::White, 1});
}

ArtPicture LayeredArt::Compose(size_t first, std::span<const Color> tints) const {
    // Bounds come from a probe in white, so they do not depend on the tints, and a layer left out
    // by a clear tint still counts.
    const Rect bounds = Bounds(first, tints.size());
    if (bounds.IsEmpty()) return {};

    // The key is the first layer and the raw bytes of the tints, whose length also tells the
    // number of layers.
    std::string key = std::to_string(first) + ':';
    key.append(reinterpret_cast<const char*>(tints.data()), tints.size_bytes());
    // Entries of sprites that are gone would otherwise pile up, one for each combination of tints
    // ever asked for.
    std::erase_if(_composed, [](const auto& entry) { return entry.second.expired(); });
    SpritePtr sprite = _composed[key].lock();
    if (!sprite) {
        // The callback owns the document and a copy of the tints, so it needs neither this object
        // nor the caller's span to stay alive.
        const auto rasterise = [document = _document, first, tints = std::vector(tints.begin(), tints.end()), bounds](
                                   int width, int height) {
            return document->Rasterise(first, tints, bounds, width, height);
        };
        // `sprite` is assigned first and keeps the new sprite alive; the map holds a weak pointer.
        _composed[key] = sprite = std::make_shared<Sprite>(bounds.Size(), rasterise, true);
    }
    return {sprite, bounds};
}

}  // namespace velorun
