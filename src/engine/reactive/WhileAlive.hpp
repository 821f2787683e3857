#pragma once

#include <functional>

#include "engine/reactive/Handle.hpp"

namespace velorun {

/// For a callback that is kept by something that may outlive `owner`: it does nothing once the owner has ended.
inline std::function<void()> WhileAlive(Owner& owner, std::function<void()> action) {
    return [alive = Handle(&owner), action = std::move(action)] {
        if (alive) action();
    };
}

}  // namespace velorun
