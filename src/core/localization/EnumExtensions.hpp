#pragma once

#include <string>
#include <string_view>

#include "engine/base/Names.hpp"

namespace velorun {

inline namespace EnumExtensions {

/// The table's text under this key when there is one, and otherwise the key itself.
std::string Localized(std::string_view description);

/// What the player reads for an enum member: its description, which is its name unless a function
/// `std::string_view DescriptionOf(Enum)` stands beside the enum. With `localize`, that is tried as a key.
template <class Enum>
std::string GetDescription(Enum value, bool localize = true) {
    std::string_view description = EnumName(value);
    if constexpr (requires { DescriptionOf(value); }) description = DescriptionOf(value);
    return localize ? Localized(description) : std::string(description);
}

}  // namespace EnumExtensions

}  // namespace velorun
