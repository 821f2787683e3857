#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/math/Rect.hpp"

namespace velorun {

class Attributes;
class Node;
class PaintGroup;

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// A width or a height.
struct Length {
    enum class Mode {
        Units,  ///< `value` canvas units.
        Share,  ///< `value` times the parent's room.
        Fill,   ///< All the room; in a row or column, a part of what is left, in proportion to `value`.
        Fit,    ///< What the content needs.
    };

    Length(float units) : mode(Mode::Units), value(units) {}
    Length(Mode mode, float value = 1) : mode(mode), value(value) {}
    bool operator==(const Length&) const = default;

    Mode mode;
    float value;
};

/// Space around the four sides of something.
struct Insets {
    Vec2 low;   ///< Left and bottom.
    Vec2 high;  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

/// What gives a rectangle its natural size or arranges its children: a text, a picture, a row.
class LayoutContent {
public:
    virtual ~LayoutContent() = default;

    /// The size needed within `limit`, which may be `Unbounded` on either axis.
    virtual Vec2 MeasureContent(Vec2 limit) = 0;
    /// Places the children that are in the flow within `area`. False leaves them to their own anchors.
    virtual bool ArrangeChildren(const Rect& /*area*/) { return false; }
};

/// A node's rectangle on a canvas, in canvas units with y up. Layout is worked out when somebody asks for a result,
/// and only for what changed, so sizes are right as soon as they are set.
class RectTransform {
public:
    explicit RectTransform(Node& node) : _node(node) {}

    void Read(const Attributes& attributes);

    void SetSize(Length width, Length height);
    void SetSize(Vec2 size) { SetSize(size.x, size.y); }
    void SetWidth(Length width) { SetSize(width, _lengths[1]); }
    void SetHeight(Length height) { SetSize(_lengths[0], height); }
    Length GetLength(int axis) const { return _lengths[axis]; }

    /// Puts this rectangle's point `attach` on its parent's point `anchor`; (0, 0) is bottom-left, (1, 1) top-right.
    void SetAnchor(Vec2 anchor, Vec2 attach);
    void SetAnchor(Vec2 anchor) { SetAnchor(anchor, anchor); }
    /// The point that the node turns and scales about. It does not move the rectangle.
    void SetPivot(Vec2 pivot);
    /// The part of the parent, as shares of it, that counts as the room for this rectangle.
    void SetRegion(const Rect& region);
    const Rect& Region() const { return _region; }
    void SetMargin(const Insets& margin);
    const Insets& Margin() const { return _margin; }
    void SetPadding(const Insets& padding);
    const Insets& Padding() const { return _padding; }

    Vec2 Size();
    /// The rectangle in the node's own space, around the pivot.
    Rect LocalRect();
    /// The rectangle in canvas units from the bottom-left corner of the window.
    Rect WorldRect();
    /// Where the layout puts the pivot, in the parent's space.
    Vec2 Origin();

    /// Children are drawn and tapped only inside the rectangle.
    bool Clips = false;
    /// Set by the node's canvas: the node and what is below it are drawn in the canvas's own order.
    bool StartsCanvas = false;
    /// While set, only this share of the rectangle is drawn, of the node itself and of its children.
    std::optional<Rect> Wipe;
    /// While set, the node and what is below it fade as one picture: where they overlap, what lies beneath does not
    /// show through, and while only the fade changes, the picture is not drawn again.
    std::shared_ptr<PaintGroup> FadesAsOne;
    /// False disables every control at and below this node.
    bool Interactable = true;
    /// False lets the pointer pass through everything at and below this node.
    bool BlocksPointer = true;

    // For components that measure or arrange.
    void SetContent(LayoutContent& content);
    void Invalidate();
    /// Active and not floating: it takes room in a row, and counts toward a parent that fits its children.
    bool IsInFlow() const;
    /// The size, margins not counted, that this rectangle takes of `room`.
    Vec2 Measure(Vec2 room);
    /// Gives the rectangle `size` within `slot`, at its own anchor or else at `alignment`.
    void Place(const Rect& slot, Vec2 size, Vec2 alignment);

private:
    RectTransform* ParentUi() const;
    void EnsureLayout();
    void PlaceWithin(const Rect& area);
    void ArrangeChildren();
    Vec2 MeasureInside(Vec2 limit);

    Node& _node;
    LayoutContent* _content = nullptr;
    Length _lengths[2]{Length::Mode::Fill, Length::Mode::Fill};
    std::optional<Vec2> _anchor;
    std::optional<Vec2> _attach;
    Vec2 _pivot{0.5F, 0.5F};
    Rect _region{{0, 0}, {1, 1}};
    Insets _margin;
    Insets _padding;
    Vec2 _minSize;
    Vec2 _maxSize{Unbounded, Unbounded};
    float _aspect = 0;
    bool _floating = false;

    bool _dirty = true;
    std::optional<Vec2> _measuredRoom;
    Vec2 _measuredSize;
    Vec2 _size;
    Vec2 _origin;
    Vec2 _canvasSize;
};

}  // namespace velorun
