#pragma once

#include <stdexcept>

namespace velorun {

/// Something about this machine keeps the program from starting. The message is fit to show to the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velorun
