/*
 * Builds a strip with four vertices across the line at each point: a coloured core between two
 * clear edges, which blend to give smooth sides. Width and colour run from start to end by the
 * point's index, not by the distance along the line.
 */
#include "engine/render/world/LineRenderer.hpp"

#include "engine/render/Painter.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<LineRenderer> LineRendererType;

/// In half widths: how far the point of a sharp bend may stick out.
constexpr float MaxMitre = 2;

}  // namespace

void LineRenderer::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    Points = ReadPoints(attributes);
    attributes("thickness", StartWidth);
    attributes("end-thickness", EndWidth);
    attributes("end-color", EndTint);
}

Rect LineRenderer::LocalBounds() const {
    // A bend may stick out by `MaxMitre`, two half widths, which makes one full width.
    return BoundsOf(Points).Expanded(std::max(StartWidth, EndWidth.value_or(0)));
}

void LineRenderer::Draw(const RenderContext& context) const {
    // With a single point, `share` would divide zero by zero; with none, `last` would wrap round.
    if (Points.size() < 2) return;
    // The size of one pixel in the line's own units, so that the soft edge stays a pixel wide at
    // any zoom.
    const float pixel = 1 / context.ToPixels.Scale().x;
    const size_t last = Points.size() - 1;
    Mesh mesh;
    for (size_t i = 0; i <= last; ++i) {
        const Vec2 before = (Points[i] - Points[i > 0 ? i - 1 : 0]).Normalized();
        const Vec2 after = (Points[std::min(i + 1, last)] - Points[i]).Normalized();
        const Vec2 along = (before + after).Normalized();
        // At a bend the side is lengthened to keep the line's width: a right angle gives 1 /
        // 0.707, about 1.41. The last term caps it at `MaxMitre`.
        const Vec2 side = Vec2{-along.y, along.x} / std::max({along.Dot(before), along.Dot(after), 1 / MaxMitre});

        const float share = float(i) / float(last);
        const float width = Lerp(StartWidth, EndWidth.value_or(StartWidth), share);
        Color color = context.Faded(Lerp(Tint, EndTint.value_or(Tint), share));
        color.a *= Clamp01(width / pixel);  // A line finer than a pixel grows fainter instead.
        // The fade is centred on the true edge: a width of 0.1 with a pixel of 0.02 gives a core
        // of 0.04 and a clear edge at 0.06, either side of 0.05.
        const float core = std::max(width - pixel, 0.F) / 2;

        const int first = int(mesh.Vertices.size());
        mesh.Vertices.insert(mesh.Vertices.end(), {{Points[i] + side * (core + pixel), Color::Clear},
                                                   {Points[i] + side * core, color},
                                                   {Points[i] - side * core, color},
                                                   {Points[i] - side * (core + pixel), Color::Clear}});
        // Three quads join this point's vertices to the previous four. At the second point `k`
        // runs from 4 to 6, and the first quad is 0, 1, 5, 4.
        for (int k = first; i > 0 && k < first + 3; ++k) mesh.JoinQuad(k - 4, k - 3, k + 1, k);
    }
    context.Target->Draw(context.ToPixels, mesh, Blend);
}

}  // namespace velorun
