/*
 * Keeps a tint, a mount and a separate flag for each layer of the drawing, and groups neighbouring
 * layers into runs that are composed into one picture each. Changes that alter a picture or the
 * grouping only mark the runs stale; the next `Draw` rebuilds them through `Runs`. Runs are drawn
 * in layer order, each placed by the mount of its first layer.
 */
#include "engine/render/world/LayeredRenderer.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/render/DrawSprite.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<LayeredRenderer> LayeredRendererType;

}  // namespace

void LayeredRenderer::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    attributes("units-per-metre", UnitsPerMetre);
    if (attributes.Has("art")) SetArt(Assets::Shared().Load<LayeredArt>(attributes.Required<std::string>("art")));
}

void LayeredRenderer::SetArt(std::shared_ptr<const LayeredArt> art) {
    _art = std::move(art);
    // Mounts and separate flags go along with the tints, so `Attach` and `Separate` must be called
    // again after new art. Null art leaves no layers, and so no runs.
    _layers.clear();
    _runsAreStale = true;
    if (!_art) return;
    Origin = _art->Size() / 2;
    for (const ArtLayer& layer : _art->Layers()) _layers.push_back({layer.Tint.value_or(Color::White)});
}

void LayeredRenderer::SetTint(std::string_view layer, Color tint) {
    const auto index = IndexOf(layer);
    if (!index || _layers[*index].Tint == tint) return;
    _layers[*index].Tint = tint;
    // A separate layer's tint is applied in `Draw`, so its picture stays good. Other tints are
    // baked into the picture. Runs that were stale already must stay so.
    _runsAreStale = _runsAreStale || !_layers[*index].IsSeparate;
}

Color LayeredRenderer::GetTint(std::string_view layer) const {
    const auto index = IndexOf(layer);
    return index ? _layers[*index].Tint : Color::Clear;
}

void LayeredRenderer::Separate(std::string_view layer) {
    if (const auto index = IndexOf(layer)) _layers[*index].IsSeparate = true;
    _runsAreStale = true;
}

void LayeredRenderer::Attach(std::string_view layer, Node& carrier, Vec2 artPoint, bool turns) {
    if (const auto index = IndexOf(layer)) _layers[*index].On = {carrier, artPoint, turns};
    _runsAreStale = true;
}

Rect LayeredRenderer::LayerBounds(std::string_view layer) const {
    const auto index = IndexOf(layer);
    // The empty mount stands for this node, so a carrier is left out of account.
    return index ? ArtToLocal({}).Bounds(_art->Bounds(*index)) : Rect{};
}

Rect LayeredRenderer::LocalBounds() const {
    return _art ? Rect{ToLocal({}), ToLocal(_art->Size())} : Rect{};
}

const std::vector<LayeredRenderer::Run>& LayeredRenderer::Runs() const {
    if (!_runsAreStale) return _runs;
    // The old runs live until the new ones are made, so those that did not change keep their textures.
    std::vector<Run> runs;
    for (size_t first = 0; first < _layers.size();) {
        const Layer& lead = _layers[first];
        // A separate layer is composed in white, to leave its colour to `Draw`.
        std::vector<Color> tints{lead.IsSeparate ? Color::White : lead.Tint};
        for (size_t i = first + 1; !lead.IsSeparate && i < _layers.size(); ++i) {
            // Of five layers with only the third separate and all on one mount, the runs start at
            // 0, 2 and 3 and hold two, one and two layers.
            if (_layers[i].IsSeparate || _layers[i].On != lead.On) break;
            tints.push_back(_layers[i].Tint);
        }
        runs.push_back({first, _art->Compose(first, tints)});
        first += tints.size();
    }
    _runsAreStale = false;
    return _runs = std::move(runs);
}

Transform LayeredRenderer::ArtToLocal(const Mount& mount) const {
    const auto around = [&](Vec2 artPoint) {
        // Puts `artPoint` at zero and scales to metres. With 100 units to the metre and an
        // `artPoint` of (200, 100), the point (300, 100) lands at (1, 0).
        return Transform::From(-artPoint / UnitsPerMetre, 0, Vec2{1, 1} / UnitsPerMetre);
    };
    if (!mount.Carrier) return around(Origin);

    Transform own = GetNode().WorldTransform();
    Transform carrier = mount.Carrier->WorldTransform();
    carrier.origin -= own.origin;  // First, while both are large and the difference is still exact.
    own.origin = {};
    const Transform relative = own.Inverse() * carrier;
    // Without `Turns` only the carrier's place is kept, and its rotation is dropped.
    return (mount.Turns ? relative : Transform::From(relative.origin)) * around(mount.ArtPoint);
}

void LayeredRenderer::Draw(const RenderContext& context) const {
    for (const Run& run : Runs()) {
        const Layer& lead = _layers[run.First];
        // A shared run has its layers' tints in the picture already; multiplying by the lead's
        // here would apply it twice.
        DrawSprite(*context.Target, context.ToPixels * ArtToLocal(lead.On), run.Picture.Sprite, run.Picture.Bounds,
                   {.Tint = context.Faded(lead.IsSeparate ? Tint * lead.Tint : Tint), .Blend = Blend});
    }
}

}  // namespace velorun
