/*
 * Measures and places the children of a node in a line or in equal cells. The rectangle of the
 * node first asks MeasureContent how much the group needs, then hands ArrangeChildren the area
 * inside its padding. Both steps compute the item sizes afresh with the same helpers, and nothing
 * but the attributes is kept between them. Children that float or are inactive are left out of
 * Items, and the rectangle places those by their own anchors.
 */
#include "engine/ui/Layouts.hpp"

namespace velorun {

const ComponentType<Row> RowType;
const ComponentType<Column> ColumnType;
const ComponentType<Grid> GridType;

namespace {

// SpaceBetween counts as Start: its spare room goes into the gaps, not before the first item.
float ShareOf(Stack::Alignment alignment) {
    return alignment == Stack::Alignment::Center ? 0.5F : alignment == Stack::Alignment::End ? 1.F : 0.F;
}

/// Lists run downward while y points up: this is the rectangle `offset` from the top-left corner of `area`.
Rect FromTopLeft(const Rect& area, Vec2 offset, Vec2 size) {
    // In an area from 0 to 100, an offset of 10 and a height of 20 give y from 70 to 90.
    return Rect::FromSize({area.min.x + offset.x, area.max.y - offset.y - size.y}, size);
}

}  // namespace

LayoutGroup::LayoutGroup() {
    Ui().SetSize(Length::Mode::Fit, Length::Mode::Fit);
    Ui().SetContent(*this);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (Node* child : GetNode().Children()) {
        if (child->Ui().IsInFlow()) items.push_back(&child->Ui());
    }
    return items;
}

void Stack::Read(const Attributes& attributes) {
    attributes("gap", _gap);
    attributes("align", _align);
    attributes("justify", _justify);
}

std::vector<Vec2> Stack::MeasureItems(const std::vector<RectTransform*>& items, Vec2 room) const {
    // An item that fills has a weight only while the room along the axis is bounded. Otherwise
    // there is nothing to share, and it is measured like the rest.
    const auto weightOf = [&](const RectTransform* item) {
        const Length length = item->GetLength(_axis);
        return length.mode == Length::Mode::Fill && room[_axis] != Unbounded ? length.value : 0;
    };

    std::vector<Vec2> sizes(items.size());
    float weights = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        weights += weightOf(items[i]);
        if (weightOf(items[i]) == 0) sizes[i] = items[i]->Measure(room) + items[i]->Margin().Total();
    }

    // The filling items still have size zero here, but their gaps are already counted. With room
    // 420, gap 10, one item of 100 and two fills of weight 1 and 2, 300 is left, shared as 100 and
    // 200.
    float left = std::max(room[_axis] - Extent(sizes)[_axis], 0.F);
    for (size_t i = 0; i < items.size(); ++i) {
        const float weight = weightOf(items[i]);
        if (weight == 0) continue;
        Vec2 share = room;
        share[_axis] = left * weight / weights;
        sizes[i] = items[i]->Measure(share) + items[i]->Margin().Total();
        // Taking off what the item really took, not its share, passes on what a maximum size
        // refused: if the first fill stops at 40, the second gets 260. Items before it gain
        // nothing.
        left = std::max(left - sizes[i][_axis], 0.F);
        weights -= weight;
    }
    return sizes;
}

Vec2 Stack::Extent(const std::vector<Vec2>& sizes) const {
    Vec2 extent;
    for (const Vec2 size : sizes) {
        extent[_axis] += size[_axis] + _gap;
        extent[1 - _axis] = std::max(extent[1 - _axis], size[1 - _axis]);
    }
    // There is one gap fewer than there are items. An empty list must skip this, or its extent
    // would be negative.
    if (!sizes.empty()) extent[_axis] -= _gap;
    return extent;
}

Vec2 Stack::MeasureContent(Vec2 limit) {
    return Extent(MeasureItems(Items(), limit));
}

bool Stack::ArrangeChildren(const Rect& area) {
    const auto items = Items();
    const auto sizes = MeasureItems(items, area.Size());
    // Negative when the items overflow. Centred items then stick out equally at both ends, and
    // SpaceBetween pulls them closer together.
    const float spare = area.Size()[_axis] - Extent(sizes)[_axis];
    const bool spreads = _justify == Alignment::SpaceBetween && items.size() > 1;
    const float gap = _gap + (spreads ? spare / float(items.size() - 1) : 0);
    // Start means top in a row, which is 1 with y up, hence the inversion. In a column it means
    // left, which is 0.
    const Vec2 alignment = _axis == 0 ? Vec2{0.5F, 1 - ShareOf(_align)} : Vec2{ShareOf(_align), 0.5F};

    Vec2 offset;
    offset[_axis] = spare * ShareOf(_justify);
    for (size_t i = 0; i < items.size(); ++i) {
        Vec2 slot = area.Size();
        slot[_axis] = sizes[i][_axis];
        // The slot includes the margins and Place takes them off again, so the size is passed
        // without them.
        items[i]->Place(FromTopLeft(area, offset, slot), sizes[i] - items[i]->Margin().Total(), alignment);
        offset[_axis] += slot[_axis] + gap;
    }
    return true;
}

void Grid::Read(const Attributes& attributes) {
    // When both attributes are given, "rows" wins.
    _fixedAxis = attributes.Has("rows") ? 1 : 0;
    const char* count = _fixedAxis == 1 ? "rows" : "columns";
    _fixedCount = attributes.Required<int>(count);
    if (_fixedCount < 1) attributes.Fail(count, "must be at least 1");
    attributes("cell", _cell);
    attributes("gap", _gap);
}

Vec2 Grid::Counts(size_t items) const {
    Vec2 counts;
    counts[_fixedAxis] = float(_fixedCount);
    // The last line may be partly empty: 7 items in 3 columns need 3 rows.
    counts[1 - _fixedAxis] = std::ceil(float(items) / float(_fixedCount));
    return counts;
}

// The items must not be empty, since the first one is measured and the counts divide the room.
// Both callers check this.
Vec2 Grid::CellSize(const std::vector<RectTransform*>& items, Vec2 room) const {
    const Vec2 counts = Counts(items.size());
    Vec2 cell = _cell;
    for (const int axis : {0, 1}) {
        // A cell size of zero means an equal part of the room: 320 with gap 10 and 3 columns gives
        // 330 / 3 - 10 = 100. Unbounded room stays unbounded through this.
        if (cell[axis] == 0) cell[axis] = (room[axis] + _gap[axis]) / counts[axis] - _gap[axis];
    }
    // With no room to share, a cell is as large as the first item.
    const Vec2 first = items.front()->Measure(cell) + items.front()->Margin().Total();
    return {cell.x == Unbounded ? first.x : cell.x, cell.y == Unbounded ? first.y : cell.y};
}

Vec2 Grid::MeasureContent(Vec2 limit) {
    const auto items = Items();
    return items.empty() ? Vec2{} : (CellSize(items, limit) + _gap) * Counts(items.size()) - _gap;
}

bool Grid::ArrangeChildren(const Rect& area) {
    const auto items = Items();
    if (items.empty()) return true;
    const Vec2 cell = CellSize(items, area.Size());
    for (int i = 0; i < int(items.size()); ++i) {
        const auto [line, place] = std::div(i, _fixedCount);
        const Vec2 index = _fixedAxis == 0 ? Vec2{float(place), float(line)} : Vec2{float(line), float(place)};
        RectTransform& item = *items[size_t(i)];
        item.Place(FromTopLeft(area, (cell + _gap) * index, cell), item.Measure(cell), {0.5F, 0.5F});
    }
    return true;
}

}  // namespace velorun
