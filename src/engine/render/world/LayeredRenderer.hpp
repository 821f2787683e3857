#pragma once

#include "engine/render/LayeredArt.hpp"
#include "engine/render/world/Renderer.hpp"

namespace velorun {

/// A layered drawing, such as a car, whose layers can be painted one by one and carried by other nodes. Neighbouring
/// layers that move together are drawn as one texture.
///
/// A layer is named by its id; one that the drawing lacks is passed over. In a template: `art`, `units-per-metre`.
class LayeredRenderer : public Renderer {
public:
    /// Gives every layer its own tint again, and puts the middle of the drawing on the node.
    void SetArt(std::shared_ptr<const LayeredArt> art);
    const std::shared_ptr<const LayeredArt>& Art() const { return _art; }

    /// The point of the drawing, in its units, that lies on the node.
    Vec2 Origin;
    float UnitsPerMetre = DefaultUnitsPerMetre;

    /// Where a point of the drawing, such as a marker's, lies around the node.
    Vec2 ToLocal(Vec2 artPoint) const { return (artPoint - Origin) / UnitsPerMetre; }

    /// A clear tint hides the layer. The layer's texture is made again, unless it is `Separate`.
    void SetTint(std::string_view layer, Color tint);
    Color GetTint(std::string_view layer) const;

    /// Gives the layer a texture of its own, so that its tint may change every frame: a beacon, a brake light.
    void Separate(std::string_view layer);

    /// Draws the layer with its `artPoint` on `carrier`, still in its place among the layers. Unless it `turns` with
    /// the carrier, it keeps this node's angle: a wheel turns, its brake does not.
    void Attach(std::string_view layer, Node& carrier, Vec2 artPoint, bool turns = true);

    /// What one layer covers around the node, as it lies in the drawing.
    Rect LayerBounds(std::string_view layer) const;

    /// The drawing's whole canvas.
    Rect LocalBounds() const override;
    void Draw(const RenderContext& context) const override;

protected:
    void Read(const Attributes& attributes) override;

private:
    struct Mount {
        Handle<Node> Carrier;
        Vec2 ArtPoint;
        bool Turns = false;

        bool operator==(const Mount&) const = default;
    };

    struct Layer {
        Color Tint;
        Mount On = {};
        bool IsSeparate = false;
    };

    struct Run {
        size_t First = 0;
        ArtPicture Picture;
    };

    std::optional<size_t> IndexOf(std::string_view layer) const { return _art ? _art->FindLayer(layer) : std::nullopt; }
    const std::vector<Run>& Runs() const;
    Transform ArtToLocal(const Mount& mount) const;

    std::shared_ptr<const LayeredArt> _art;
    std::vector<Layer> _layers;
    // Made when they are first drawn, so a game that draws nothing rasterises nothing.
    mutable std::vector<Run> _runs;
    mutable bool _runsAreStale = false;
};

}  // namespace velorun
