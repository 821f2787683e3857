#pragma once

// For the source files of this folder only: the rest of the program never sees Box2D.
#include <box2d/box2d.h>

#include "engine/math/Vec2.hpp"

namespace velorun {

class Collider;

inline b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

}  // namespace velorun
