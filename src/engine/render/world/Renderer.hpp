#pragma once

#include "engine/render/Mesh.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Node.hpp"

namespace velorun {

class Painter;
class Stage;

/// How many units of a drawing make a metre, unless a renderer is told otherwise.
inline constexpr float DefaultUnitsPerMetre = 100;

struct RenderContext {
    Painter* Target = nullptr;
    /// From the renderer's node.
    Transform ToPixels;
    /// The opacity that the node and its ancestors leave.
    float Alpha = 1;

    Color Faded(Color color) const { return color.WithAlpha(color.a * Alpha); }
};

/// Base of whatever shows in the world. Its lengths are metres, and cameras draw it by its sorting order. On a canvas
/// its lengths are canvas units, and the canvas draws it in its turn like any widget.
///
/// In a template: `order`, `color`, `blend` (normal, additive).
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    /// Higher is nearer. Among equals the one made later is nearer.
    int SortingOrder = 0;
    /// Multiplies what is drawn.
    Color Tint = Color::White;
    velorun::Blend Blend = Blend::Normal;

    /// What it covers, around its node. It is not drawn while that is out of view.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const { return GetNode().WorldTransform().Bounds(LocalBounds()); }

    virtual void Draw(const RenderContext& context) const = 0;

protected:
    void Read(const Attributes& attributes) override;

    /// How many renderers this engine made before this one.
    uint64_t Serial() const { return _serial; }

    /// Loads the picture that the attribute names, if it is there.
    static void ReadSprite(const Attributes& attributes, std::string_view name, SpritePtr& sprite);

    /// Reads `points="x y x y ..."`.
    static std::vector<Vec2> ReadPoints(const Attributes& attributes);

    static Rect BoundsOf(const std::vector<Vec2>& points);

private:
    friend class Stage;

    Stage& _stage;
    size_t _slot;
    uint64_t _serial;
};

}  // namespace velorun
