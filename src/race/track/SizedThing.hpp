#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

/// A thing on the track whose size the piece decides: a hole or a ramp.
class SizedThing : public Component {
public:
    virtual void Fit(Vec2 size) = 0;
};

}  // namespace velorun
