#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Transform.hpp"

namespace velorun {

enum class Blend { Normal, Additive };

/// All of a picture, in shares of its size from the bottom left.
inline constexpr Rect WholePicture{{0, 0}, {1, 1}};

struct Vertex {
    Vec2 position;
    Color color = Color::White;
    /// The point of the picture shown here: (0, 0) is its bottom left and (1, 1) its top right.
    Vec2 share = {};
};

/// Triangles, three indices each, in either winding.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;

    void Clear();

    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddRect(const Rect& rect, Color color, const Rect& source = WholePicture);

    /// Two triangles between vertices that were added before.
    void JoinQuad(int a, int b, int c, int d);

    /// The widest upright rectangle that the mesh covers whole under `toPixels`, where it is made of quads side by
    /// side, each with upright left and right edges, as a band of ground cut into tiles is. Null for any other mesh.
    std::optional<Rect> Wall(const Transform& toPixels) const;
};

}  // namespace velorun
