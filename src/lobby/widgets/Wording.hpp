#pragma once

#include <string>
#include <string_view>

namespace velorun {

/// Breaks the line at every space.
inline std::string OneWordALine(std::string_view text) {
    std::string broken;
    for (const char letter : text) broken += letter == ' ' ? std::string_view("<br>") : std::string_view(&letter, 1);
    return broken;
}

}  // namespace velorun
