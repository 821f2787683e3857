#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/world/SpriteRenderer.hpp"

namespace velorun {

class Attributes;
class Camera;

/// One layer of a backdrop: a chain of pictures that stand on one line, and the hidden ones that wait their turn.
///
/// A `<strip>` row gives its `sprites`, the `y` of their bottom edge and their `scale`, `color` and `order`. `skirt` is
/// a colour that carries on beneath them, for `skirt-depth`.
class SceneryLayer {
public:
    explicit SceneryLayer(const Attributes& row);

    /// Makes `copies` of each picture, so that the race does not have to.
    void Build(Node& backdrop, int copies);

    /// The pictures that show, from left to right.
    const std::deque<SpriteRenderer*>& Chain() const { return _chain; }
    /// Half a picture's width, in the backdrop's units.
    static float HalfWidth(const SpriteRenderer& piece) { return piece.LocalBounds().Width() / 2; }

    /// Shows a random waiting picture beyond one end of the chain: `side` is 1 for the right and -1 for the left.
    SpriteRenderer& Extend(int side, float gap);
    /// Slides the chain sideways, and sets it `sink` below its line.
    void Move(float across, float sink);
    /// Hides the pictures that have left the view, but never the last.
    void Clear(const Camera& camera);

private:
    SpriteRenderer& MakePiece(const SpritePtr& picture);

    std::vector<SpritePtr> _pictures;
    float _y = 0;
    float _scale = 1;
    int _order = 0;
    Color _color = Color::White;
    std::optional<Color> _skirt;
    float _skirtDepth = 30;

    Node* _node = nullptr;
    std::deque<SpriteRenderer*> _chain;
    std::vector<SpriteRenderer*> _waiting;
};

}  // namespace velorun
