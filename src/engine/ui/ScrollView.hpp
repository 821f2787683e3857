#pragma once

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

/// A window onto its first child, moved by dragging (with inertia and an elastic edge) or by the wheel.
class ScrollView final : public Component, public DragHandler, public WheelHandler, private LayoutContent {
public:
    ScrollView();

    bool Horizontal = false;
    bool Vertical = true;

    Node& Content() const { return GetNode().ChildAt(0); }

    /// How far the view is from the content's top-left corner: x to the right, y downward.
    Vec2 Offset() const { return {-Content().Position.x, Content().Position.y}; }
    Vec2 MaxOffset() const;
    /// Jumps there, within the ends.
    void SetOffset(Vec2 offset);
    /// Glides there, within the ends.
    void ScrollTo(Vec2 offset);
    /// The offset that brings the point `at` of a node in the content onto the same point of the view.
    Vec2 OffsetOf(Node& node, Vec2 at = {0.5F, 0.5F}) const;

    /// (0, 0) is the content's bottom-left end and (1, 1) its top-right end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    ReactiveCommand<> Scrolled;

    bool WantsDrag(Vec2 direction) const override;
    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

private:
    void Read(const Attributes& attributes) override;
    void Update() override;
    bool NeedsFrames() const override;
    Vec2 MeasureContent(Vec2 limit) override;
    bool ArrangeChildren(const Rect& area) override;

    Vec2 Axes() const { return {Horizontal ? 1.F : 0.F, Vertical ? 1.F : 0.F}; }
    Vec2 Clamped(Vec2 offset) const;
    void MoveTo(Vec2 offset);

    bool _dragging = false;
    Vec2 _held;  // Where the finger would have the view, were there no ends.
    Vec2 _lastOffset;
    Vec2 _velocity;
    std::optional<Vec2> _destination;
};

}  // namespace velorun
