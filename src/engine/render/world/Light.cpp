/*
 * Draws the light as a fan of spokes crossed by rings, whose alpha falls from the centre to
 * nothing at the rim. A full circle and a beam share the mesh code, and differ in the number of
 * spokes and in the beam's fading towards its sides.
 */
#include "engine/render/world/Light.hpp"

#include "engine/render/Painter.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

const ComponentType<Light> LightType;

constexpr int Rings = 4;
constexpr int GlowSpokes = 20;
constexpr int BeamSpokes = 6;

}  // namespace

void Light::Read(const Attributes& attributes) {
    Renderer::Read(attributes);
    attributes("radius", Radius);
    attributes("angle", Angle);
    attributes("intensity", Intensity);
}

void Light::Draw(const RenderContext& context) const {
    const bool isBeam = Angle < 360;
    const int spokes = isBeam ? BeamSpokes : GlowSpokes;
    const Color color = context.Faded(Tint);
    Mesh mesh;
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        const float across = float(spoke) / float(spokes);
        // Spokes are centred on the x axis: an angle of 60 runs from -30 to 30 degrees. At 360 the
        // last spoke falls on the first and closes the circle.
        const Vec2 rim = Vec2{Radius, 0}.Rotated((across - 0.5F) * std::min(Angle, 360.F));
        // The sine is zero at both sides of a beam and one in its middle.
        const float strength = Intensity * (isBeam ? std::sin(across * Pi) : 1);
        for (int ring = 0; ring <= Rings; ++ring) {
            const float out = float(ring) / Rings;
            const int index = int(mesh.Vertices.size());
            // The fall is squared, so halfway out a quarter of the strength is left.
            mesh.Vertices.push_back({rim * out, color.WithAlpha(color.a * strength * (1 - out) * (1 - out))});
            // A spoke has `Rings` + 1 vertices, so the same ring on the previous spoke lies five
            // back: vertex 6 joins 0, 1, 6 and 5.
            if (spoke > 0 && ring > 0) mesh.JoinQuad(index - Rings - 2, index - Rings - 1, index, index - 1);
        }
    }
    context.Target->Draw(context.ToPixels, mesh, Blend);
}

}  // namespace velorun
