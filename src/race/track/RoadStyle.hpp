#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/templates/Template.hpp"
#include "race/track/RoadPlan.hpp"

namespace velorun {

/// How a place's road looks. In a template: `art` (the place's folder) and `ground-color`.
class RoadStyle final : public Component {
public:
    /// Draws a stretch under `road`: tarmac, ground, rail, lamps and props.
    void Dress(Node& road, const std::vector<Vec2>& line) const;
    /// Covers the cut where a stretch ends, or where one begins.
    void CapEnd(Node& road, Vec2 edge) const;
    void CapStart(Node& road, Vec2 edge) const;
    /// Draws the bottom of a hole.
    void DressPit(Node& road, const std::vector<Vec2>& floor) const;

private:
    void Read(const Attributes& attributes) override;

    void AddGround(Node& road, const std::vector<Vec2>& line, float top) const;
    void AddProps(Node& road, const std::vector<Vec2>& line) const;

    std::string _art;
    Color _groundColor;
};

}  // namespace velorun
