#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

/// A row of stars. Each child is an empty star, with the filled one as its own first child.
class StarsContainer final : public Component {
public:
    void Init(int activeStars, int totalStars) const;
};

}  // namespace velorun
