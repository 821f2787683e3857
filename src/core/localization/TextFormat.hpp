#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace velorun {

/// A text or a number, to go in the place of "{0}".
class TextArgument {
public:
    template <class T>
    TextArgument(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            _value = double(value);
        } else {
            _value = std::string(value);
        }
    }

    /// `format` is empty, or N (grouped) or F (plain) with a number of decimals.
    std::string Write(std::string_view format) const;

private:
    std::variant<double, std::string> _value;
};

/// Fills in "{0}", "{1:N0}" and so on; "{{" is a brace. A pattern that is malformed, or that names an argument that is
/// not there, comes back as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

}  // namespace velorun
