/*
 * Draws the node trees of the enabled canvases and finds the node under a point. Drawing runs back
 * to front and parents first, handing DrawContext down by value, so what a node changes reaches
 * its own subtree and not its siblings. Hit testing walks the same trees in the opposite order, so
 * what was drawn last answers first. A nested canvas is skipped in its parent's walk and handled
 * through its own entry in the list, which OnEnable and OnDisable keep.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <utility>

#include "engine/Display.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/world/Renderer.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Graphic.hpp"

namespace velorun {

const ComponentType<Canvas> CanvasType;

namespace {

/// How far, in pixels, a graphic may reach beyond its rectangle and still be drawn when the rectangle is out of view.
constexpr float Overhang = 32;

// A child that is inactive, or has no interface part, is left out together with everything below
// it.
bool BelongsToParentsCanvas(const Node& node) {
    return node.IsActive() && node.TryUi() && !node.TryUi()->StartsCanvas;
}

// DrawNode and HitTree apply the node's own local transform, so they have to start from the
// parent's; the node's world transform would count it twice.
Transform ParentTransform(const Node& node) {
    return node.Parent() ? node.Parent()->WorldTransform() : Transform();
}

void DrawNode(Node& node, DrawContext context);

void DrawTree(Node& node, DrawContext context) {
    context.Alpha *= node.Alpha;
    PaintGroup* group = node.Ui().FadesAsOne.get();
    // The group serves only an alpha strictly between 0 and 1, and is told to forget otherwise. At
    // 0.5, for example, the subtree is drawn into it at 1 and the whole then at 0.5, so
    // overlapping parts do not show through each other.
    if (group && (context.Alpha <= 0 || context.Alpha >= 1)) group->Forget();
    if (context.Alpha <= 0) return;
    if (!group || context.Alpha >= 1) return DrawNode(node, context);
    const float alpha = std::exchange(context.Alpha, 1.0F);
    context.Target.DrawGroup(*group, alpha, [&] { DrawNode(node, context); });
}

/// Draws the node and what is below it, at the alpha that the context already gives it.
void DrawNode(Node& node, DrawContext context) {
    context.ToPixels = context.ToPixels * node.LocalTransform();
    const Rect rect = node.Ui().LocalRect();
    // This may scale ToPixels and set Light and Grey, so it comes before the pixel rectangle is
    // worked out and before anything is drawn.
    if (const auto* control = node.Get<Control>()) control->ShowState(context, rect);

    const Rect pixels = context.ToPixels.Bounds(rect);
    const bool inView = pixels.Expanded(Overhang).Overlaps(context.Target.Clip());
    // Without Clips the walk goes on even out of view, because children may reach outside this
    // rectangle.
    if (!inView && node.Ui().Clips) return;
    const std::optional<Rect> wipe = node.Ui().Wipe;
    // The wipe is pushed before the node's own graphics and cuts them too, while Clips is pushed
    // after them and cuts only the children.
    if (wipe) context.Target.PushClip(context.ToPixels.Bounds({rect.At(wipe->min), rect.At(wipe->max)}));
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (inView) graphic->Draw(context, rect);
        } else if (const auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            renderer->Draw({&context.Target, context.ToPixels, context.Alpha});
        }
    }

    if (node.Ui().Clips) context.Target.PushClip(pixels);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (BelongsToParentsCanvas(node.ChildAt(i))) DrawTree(node.ChildAt(i), context);
    }
    if (node.Ui().Clips) context.Target.PopClip();
    if (wipe) context.Target.PopClip();
}

bool StopsPointer(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<Graphic*>(component.get());
        return component->IsRunning() &&
               ((graphic && graphic->StopsPointer) || dynamic_cast<PointerTarget*>(component.get()));
    });
}

/// `point` is in the space of the node's parent.
Node* HitTree(Node& node, Vec2 point) {
    // A scale of 0 on either axis has no inverse, and leaves nothing to hit.
    if (!node.Ui().BlocksPointer || node.Scale.x == 0 || node.Scale.y == 0) return nullptr;
    point = node.LocalTransform().Inverse().Point(point);
    const bool inside = node.Ui().LocalRect().Contains(point);
    if (!inside && node.Ui().Clips) return nullptr;
    // Later children are drawn over earlier ones, and all of them over the node itself, so they
    // are asked last to first and the node only at the end.
    for (size_t i = node.ChildCount(); i-- > 0;) {
        if (!BelongsToParentsCanvas(node.ChildAt(i))) continue;
        if (Node* hit = HitTree(node.ChildAt(i), point)) return hit;
    }
    return inside && StopsPointer(node) ? &node : nullptr;
}

}  // namespace

Canvas::Canvas() {
    GetNode().Ui().StartsCanvas = true;
}
void Canvas::Read(const Attributes& attributes) {
    attributes("order", Order);
}
void Canvas::OnEnable() {
    _canvases->_showing.push_back(this);
}
void Canvas::OnDisable() {
    std::erase(_canvases->_showing, this);
}

std::vector<Canvas*> Canvases::Showing() const {
    std::vector<Canvas*> sorted = _showing;
    // Canvases of equal Order stay in the order in which they were enabled, so the latest lies on
    // top.
    std::ranges::stable_sort(sorted, {}, &Canvas::Order);
    return sorted;
}

void Canvases::Draw(Painter& painter, const Transform& canvasToPixels) const {
    for (const Canvas* canvas : Showing()) {
        Node& node = canvas->GetNode();
        // A nested canvas starts from a fresh context: it takes over its parent's place and alpha,
        // but no clip, light or grey from above.
        DrawTree(node,
                 {painter, canvasToPixels * ParentTransform(node), node.Parent() ? node.Parent()->WorldAlpha() : 1});
    }
}

Node* Canvases::HitTest(Vec2 point) const {
    const auto canvases = Showing();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Node& node = (*canvas)->GetNode();
        if (Node* hit = HitTree(node, ParentTransform(node).Inverse().Point(point))) return hit;
    }
    return nullptr;
}

Rect VisibleRect(Node& node) {
    Rect visible = node.Ui().WorldRect().Intersection({{}, Inject<Display>()->CanvasSize()});
    // The climb stops at the nearest canvas, since clips above that do not cut what it draws.
    for (Node* inner = &node; inner->Parent() && !inner->Get<Canvas>(); inner = inner->Parent()) {
        RectTransform* outer = inner->Parent()->TryUi();
        if (outer && outer->Clips) visible = visible.Intersection(outer->WorldRect());
    }
    return visible;
}

}  // namespace velorun
