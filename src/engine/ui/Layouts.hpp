#pragma once

#include <vector>

#include "engine/templates/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

/// Base of the components that arrange their node's active children.
class LayoutGroup : public Component, protected LayoutContent {
protected:
    LayoutGroup();

    std::vector<RectTransform*> Items() const;
};

/// Children one after another. Those that fill share what the others leave.
class Stack : public LayoutGroup {
public:
    enum class Alignment { Start, Center, End, SpaceBetween };

protected:
    explicit Stack(int axis) : _axis(axis) {}

private:
    void Read(const Attributes& attributes) override;
    Vec2 MeasureContent(Vec2 limit) override;
    bool ArrangeChildren(const Rect& area) override;
    /// Each item's size with its margins.
    std::vector<Vec2> MeasureItems(const std::vector<RectTransform*>& items, Vec2 room) const;
    Vec2 Extent(const std::vector<Vec2>& sizes) const;

    int _axis;
    float _gap = 0;
    Alignment _align = Alignment::Center;
    Alignment _justify = Alignment::Start;
};

/// Left to right.
class Row final : public Stack {
public:
    Row() : Stack(0) {}
};

/// Top to bottom.
class Column final : public Stack {
public:
    Column() : Stack(1) {}
};

/// Children in equal cells: across a fixed number of columns and then down, or down a fixed number of rows and then
/// across.
class Grid final : public LayoutGroup {
private:
    void Read(const Attributes& attributes) override;
    Vec2 MeasureContent(Vec2 limit) override;
    bool ArrangeChildren(const Rect& area) override;
    Vec2 Counts(size_t items) const;
    Vec2 CellSize(const std::vector<RectTransform*>& items, Vec2 room) const;

    int _fixedAxis = 0;
    int _fixedCount = 1;
    Vec2 _cell;
    Vec2 _gap;
};

}  // namespace velorun
