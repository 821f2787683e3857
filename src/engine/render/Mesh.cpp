#include "engine/render/Mesh.hpp"

namespace velorun {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const int first = int(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    JoinQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::AddRect(const Rect& rect, Color color, const Rect& source) {
    AddQuad({rect.min, color, source.min}, {{rect.max.x, rect.min.y}, color, {source.max.x, source.min.y}},
            {rect.max, color, source.max}, {{rect.min.x, rect.max.y}, color, {source.min.x, source.max.y}});
}

void Mesh::JoinQuad(int a, int b, int c, int d) {
    Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

}  // namespace velorun
