/*
 * Works out rectangles on demand, measuring from the content up and placing from the root down.
 * Setters call Invalidate, which marks the rectangle and its ancestors as dirty. The next request
 * for a size or an origin climbs to the root and, if that is dirty or the canvas has changed size,
 * lays out from there. PlaceWithin measures a rectangle and passes the result to Place, which
 * arranges the children, through the content where it does so. A clean rectangle that keeps its
 * size ends the descent, so untouched branches are not laid out again.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/Engine.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Attributes.hpp"

namespace velorun {

namespace {

constexpr Vec2 Center{0.5F, 0.5F};

/// "120", "50%", "fit", "fill", or "2*" for a fill of weight 2.
Length ParseLength(std::string_view word, const Attributes& attributes) {
    using enum Length::Mode;
    if (word == "fit") return Fit;
    if (word == "fill") return Fill;
    if (word.ends_with('%')) return {Share, attributes.Number("size", word.substr(0, word.size() - 1)) / 100};
    if (word.ends_with('*')) return {Fill, attributes.Number("size", word.substr(0, word.size() - 1))};
    return attributes.Number("size", word);
}

/// One number for all sides, two for horizontal and vertical, or four for left, top, right and bottom.
void ReadInsets(const Attributes& attributes, std::string_view name, Insets& insets) {
    std::vector<float> sides;
    attributes(name, sides);
    switch (sides.size()) {
        case 0: break;
        case 1:
        // With one number, front and back are the same element, so it serves both axes.
        case 2: insets.low = insets.high = {sides.front(), sides.back()}; break;
        // The attribute's order differs from that of the fields: 10, 20, 30, 40 becomes low (10,
        // 40) and high (30, 20).
        case 4: insets = {{sides[0], sides[3]}, {sides[2], sides[1]}}; break;
        default: attributes.Fail(name, "expected one, two or four numbers");
    }
}

}  // namespace

void RectTransform::Read(const Attributes& attributes) {
    std::vector<std::string> size;
    attributes("size", size);
    if (size.size() > 2) attributes.Fail("size", "expected a width and a height");
    // A single word sets both width and height.
    if (!size.empty()) SetSize(ParseLength(size.front(), attributes), ParseLength(size.back(), attributes));
    // Stays empty unless given, because Place must be able to tell a chosen anchor from none and
    // then use the parent's alignment.
    if (attributes.Has("anchor")) attributes.Point("anchor", _anchor.emplace());
    if (attributes.Has("attach")) attributes.Point("attach", _attach.emplace());
    attributes.Point("pivot", _pivot);
    attributes("region", _region);
    ReadInsets(attributes, "margin", _margin);
    ReadInsets(attributes, "padding", _padding);
    attributes("min-width", _minSize.x);
    attributes("min-height", _minSize.y);
    attributes("max-width", _maxSize.x);
    attributes("max-height", _maxSize.y);
    attributes("aspect", _aspect);
    attributes("floating", _floating);
    attributes("clip", Clips);
    bool asOne = false;
    attributes("fade-as-one", asOne);
    if (asOne) FadesAsOne = std::make_shared<PaintGroup>();
    attributes("interactable", Interactable);
    attributes("blocks-pointer", BlocksPointer);
    Invalidate();
}

void RectTransform::SetSize(Length width, Length height) {
    // Setting the same size again costs no new layout.
    if (_lengths[0] == width && _lengths[1] == height) return;
    _lengths[0] = width;
    _lengths[1] = height;
    Invalidate();
}

void RectTransform::SetAnchor(Vec2 anchor, Vec2 attach) {
    _anchor = anchor;
    _attach = attach;
    Invalidate();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Invalidate();
}

void RectTransform::SetRegion(const Rect& region) {
    _region = region;
    Invalidate();
}

void RectTransform::SetMargin(const Insets& margin) {
    _margin = margin;
    Invalidate();
}

void RectTransform::SetPadding(const Insets& padding) {
    _padding = padding;
    Invalidate();
}

void RectTransform::SetContent(LayoutContent& content) {
    // Held without ownership, so the content must stay alive and in place as long as the rectangle
    // uses it. A later call replaces the earlier content.
    _content = &content;
    Invalidate();
}

Vec2 RectTransform::Size() {
    EnsureLayout();
    return _size;
}

Rect RectTransform::LocalRect() {
    const Vec2 size = Size();
    // The pivot is the origin of the node's own space: a size of 200 by 100 with a centred pivot
    // starts at (-100, -50).
    return Rect::FromSize(-size * _pivot, size);
}

Rect RectTransform::WorldRect() {
    return _node.WorldTransform().Bounds(LocalRect());
}

Vec2 RectTransform::Origin() {
    EnsureLayout();
    return _origin;
}

RectTransform* RectTransform::ParentUi() const {
    return _node.Parent() ? _node.Parent()->TryUi() : nullptr;
}
bool RectTransform::IsInFlow() const {
    return _node.IsActive() && !_floating;
}

// Ancestors are included for two reasons: one that fits its content may change size, and Place
// descends only through rectangles that are dirty or resized. Children keep their measured sizes,
// which do not depend on this rectangle except through the room they are offered.
void RectTransform::Invalidate() {
    for (RectTransform* rect = this; rect; rect = rect->ParentUi()) {
        rect->_dirty = true;
        rect->_measuredRoom.reset();
    }
}

void RectTransform::EnsureLayout() {
    RectTransform* root = this;
    while (RectTransform* parent = root->ParentUi()) root = parent;
    const Vec2 canvasSize = Engine::Current().GetDisplay().CanvasSize();
    // The canvas size is remembered at the root alone, so a resized window is noticed without
    // anyone calling Invalidate.
    if (!root->_dirty && root->_canvasSize == canvasSize) return;
    root->_canvasSize = canvasSize;
    root->PlaceWithin({{}, canvasSize});
}

Vec2 RectTransform::Measure(Vec2 room) {
    if (_measuredRoom == room) return _measuredSize;
    const auto bounded = [this](float length, int axis) {
        // The minimum is applied last and wins over a smaller maximum.
        return std::max(std::min(length, _maxSize[axis]), _minSize[axis]);
    };

    // An axis that is not known yet starts at its maximum, which then limits the content measured
    // below.
    Vec2 size = _maxSize;
    bool known[2]{};
    for (const int axis : {0, 1}) {
        const auto [mode, value] = _lengths[axis];
        // A share or a fill of unbounded room has no meaning, so such an axis falls back to what
        // the content needs.
        known[axis] = mode == Length::Mode::Units || (mode != Length::Mode::Fit && room[axis] != Unbounded);
        if (!known[axis]) continue;
        const float share = mode == Length::Mode::Share ? value : 1;
        // Margins come off a share or a fill, but not off fixed units: 50% of 400 with margins of
        // 20 in total gives 180, while 120 units stay 120.
        size[axis] = bounded(mode == Length::Mode::Units ? value : room[axis] * share - _margin.Total()[axis], axis);
    }

    if (_aspect > 0 && (known[0] || known[1])) {
        // The largest rectangle of that shape within what is known.
        size = {std::min(size.x, size.y * _aspect), std::min(size.y, size.x / _aspect)};
    } else if (!known[0] || !known[1]) {
        // The content sees the room without the padding, which is then added back to its answer.
        const Vec2 needed = MeasureInside(size - _padding.Total()) + _padding.Total();
        for (const int axis : {0, 1}) {
            if (!known[axis]) size[axis] = bounded(needed[axis], axis);
        }
    }
    _measuredRoom = room;
    return _measuredSize = size;
}

Vec2 RectTransform::MeasureInside(Vec2 limit) {
    if (_content) return _content->MeasureContent(limit);
    Vec2 largest;
    for (Node* child : _node.Children()) {
        RectTransform& rect = child->Ui();
        if (!rect.IsInFlow()) continue;
        const Vec2 size = rect.Measure(limit) + rect._margin.Total();
        // Without content the children lie over each other, so the largest decides and their sizes
        // are not added up.
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return largest;
}

void RectTransform::PlaceWithin(const Rect& area) {
    const Rect slot{area.At(_region.min), area.At(_region.max)};
    Place(slot, Measure(slot.Size()), Center);
}

void RectTransform::Place(const Rect& slot, Vec2 size, Vec2 alignment) {
    const Vec2 anchor = _anchor.value_or(alignment);
    // On one axis, a width of 100 at anchor 1 of a slot from 0 to 400, with a pivot of 0.5, has
    // its origin at 400 + 100 * (0.5 - 1) = 350 and covers 300 to 400. This is set before the
    // early return, since a clean rectangle can still be moved. Its children are placed relative
    // to it and need no update.
    _origin = _margin.Shrink(slot).At(anchor) + size * (_pivot - _attach.value_or(anchor));
    if (!_dirty && size == _size) return;
    _size = size;
    ArrangeChildren();
    // Cleared last. Until then the root counts as dirty too, so content must not ask for Size or
    // Origin while it measures or arranges, or the layout would start over from within.
    _dirty = false;
}

void RectTransform::ArrangeChildren() {
    const Rect whole = Rect::FromSize(-_size * _pivot, _size);
    const Rect inside = _padding.Shrink(whole);
    const bool arranged = _content && _content->ArrangeChildren(inside);
    for (Node* child : _node.Children()) {
        RectTransform& rect = child->Ui();
        // Children outside the flow are placed here even when the content arranged the others.
        // Floating ones ignore the padding.
        if (!arranged || !rect.IsInFlow()) rect.PlaceWithin(rect._floating ? whole : inside);
    }
}

}  // namespace velorun
