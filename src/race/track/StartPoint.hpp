#pragma once

#include <vector>

#include "engine/templates/Template.hpp"

namespace velorun {

/// The starting grid. The player starts at its node; in a template, `opponents` lists how far ahead the others do.
class StartPoint final : public Component {
public:
    Vec2 PlayerPoint() const { return GetNode().WorldPosition(); }
    /// When there are more opponents than points, they share them.
    Vec2 OpponentPoint(size_t index) const { return PlayerPoint() + Vec2{_opponents[index % _opponents.size()], 0}; }

private:
    void Read(const Attributes& attributes) override;

    std::vector<float> _opponents;
};

}  // namespace velorun
