#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of types and of enum members, as the compiler spells them. Enums must stay within 0..47.
namespace velorun {
namespace detail {

inline constexpr int EnumLimit = 48;

/// The unqualified name of the first template argument in a function signature.
constexpr std::string_view ArgumentName(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    if (signature.starts_with('(')) return {};  // A value that names no member is spelled as a cast.
    return signature.substr(signature.rfind(':') + 1);
}

template <auto Value>
consteval std::string_view MemberName() {
    return ArgumentName(__PRETTY_FUNCTION__);
}

template <class Enum>
inline constexpr auto MemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, EnumLimit>());

}  // namespace detail

/// The class's name without its namespace: "GarageScreen".
template <class T>
constexpr std::string_view TypeName() {
    return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// The member's name, or an empty text for a value that names none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::EnumLimit ? detail::MemberNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::EnumLimit && !name.empty(); ++i) {
        if (detail::MemberNames<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

/// Every member, in order of value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int i = 0; i < detail::EnumLimit; ++i) {
        if (!detail::MemberNames<Enum>[i].empty()) values.push_back(static_cast<Enum>(i));
    }
    return values;
}

}  // namespace velorun
