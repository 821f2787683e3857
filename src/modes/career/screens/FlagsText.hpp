#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/util/NumberExtensions.hpp"

namespace velorun {

/// "12/30", the first number in the label's own colour.
inline std::string FlagsText(int completed, int total) {
    return fmt::format("<b>{}</b>/<color=#fff>{}", FormatWithCommas(completed), FormatWithCommas(total));
}

}  // namespace velorun
