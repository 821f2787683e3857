#pragma once

#include <string>

#include <fmt/format.h>

namespace velorun {

/// "12/30", the first number in the label's own colour.
inline std::string FlagsText(int completed, int total) {
    return fmt::format("<b>{}</b>/<color=#fff>{}", completed, total);
}

}  // namespace velorun
