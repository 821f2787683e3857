/*
 * Draws the world through a camera and then through its overlays, on a background cleared once.
 * DrawView first collects the renderers in view with their transforms, then sorts them, then draws
 * them from back to front. The lists it reads are kept up to date by the cameras and renderers
 * themselves, which must therefore not outlive the stage.
 */
#include "engine/render/world/Stage.hpp"

#include "engine/Engine.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/world/Camera.hpp"
#include "engine/render/world/Renderer.hpp"
#include "engine/render/world/VirtualCamera.hpp"

namespace velorun {

Stage& Stage::Shared() {
    return Engine::Current().Services().Resolve<Stage>();
}

Camera* Stage::MainCamera() const {
    Camera* main = nullptr;
    for (Camera* camera : _cameras) {
        // Comparing with >= lets the later camera in the list win among equal depths.
        if (camera->IsRunning() && !camera->IsOverlay && (!main || camera->Depth >= main->Depth)) main = camera;
    }
    return main;
}

void Stage::Draw(Painter& painter) {
    const Camera* camera = MainCamera();
    if (!camera) return painter.Clear(Color::Black);
    Draw(painter, *camera);
}

void Stage::Draw(Painter& painter, const Camera& camera) {
    painter.Clear(camera.Background);
    DrawView(painter, camera);
    for (const Handle<Camera>& overlay : camera.Overlays) {
        // The handle may have lost its camera, so it is tested before use. An overlay draws over
        // what is there, without clearing.
        if (overlay && overlay->IsRunning()) DrawView(painter, *overlay);
    }
}

Image Stage::Capture(Painter& painter, const Camera& camera, int width, int height) {
    return painter.Capture(width, height, [&] { Draw(painter, camera); });
}

void Stage::DrawView(Painter& painter, const Camera& camera) {
    const Vec2 eye = camera.GetNode().WorldPosition();
    const Transform lens = camera.Lens(painter.Size());
    const Rect screen = painter.Clip();

    std::vector<std::pair<Renderer*, RenderContext>> visible;
    for (Renderer* renderer : _renderers) {
        const Node& node = renderer->GetNode();
        // Renderers on a canvas are left out, as the canvas draws them.
        if (!renderer->IsRunning() || node.TryUi() || !camera.Sees(node)) continue;
        // Measuring from the camera before scaling to pixels keeps a far end of the road as steady as its start.
        Transform fromEye = node.WorldTransform();
        fromEye.origin -= eye;
        // The lens gets positions measured from the eye, so both steps belong together: without
        // the subtraction above, the view would not follow the camera.
        const Transform toPixels = lens * fromEye;
        if (!toPixels.Bounds(renderer->LocalBounds()).Overlaps(screen)) continue;
        visible.emplace_back(renderer, RenderContext{&painter, toPixels, node.WorldAlpha()});
    }
    // The list itself is in no fixed order, since a destroyed renderer's slot goes to the last
    // one. Order and serial as (1, 3), (0, 9), (0, 7) become (0, 7), (0, 9), (1, 3). Serials are
    // unique, so there are no ties that could flicker between frames.
    std::ranges::sort(visible, {},
                      [](const auto& item) { return std::pair(item.first->SortingOrder, item.first->_serial); });
    for (const auto& [renderer, context] : visible) {
        if (context.Alpha > 0) renderer->Draw(context);
    }
}

}  // namespace velorun
