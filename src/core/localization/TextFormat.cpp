/*
 * Expands numbered placeholders in a pattern, turning each argument into text by its own format.
 * FormatText walks the pattern from the left and hands what follows the colon to Write. Any
 * placeholder it can't use makes it drop its partial result and return the pattern unchanged.
 */
#include "core/localization/TextFormat.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace velorun {

std::string TextArgument::Write(std::string_view format) const {
    const auto* number = std::get_if<double>(&_value);
    if (!number) return std::get<std::string>(_value);
    // With no format, 3.0 gives "3" and 3.14159265 gives "3.141593".
    if (format.empty())
        return *number == std::floor(*number) ? fmt::format("{:.0f}", *number) : fmt::format("{:.7g}", *number);

    // Only one digit is read: "N0" gives no decimals, and a bare "N" gives two.
    const int decimals = format.size() > 1 ? std::clamp(format[1] - '0', 0, 9) : 2;
    std::string text = fmt::format("{:.{}f}", *number, decimals);
    if (format.front() != 'N') return text;
    // Keeps a comma from following the minus sign: -123 stays "-123".
    const int firstDigit = *number < 0 ? 1 : 0;
    // Works leftwards from the point, or from the end without one: 1234567 under "N0" gets commas
    // at 4, then 1, giving "1,234,567".
    for (int at = int(std::min(text.find('.'), text.size())) - 3; at > firstDigit; at -= 3)
        text.insert(size_t(at), 1, ',');
    return text;
}

std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const bool isDoubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (isDoubled || (rest.front() != '{' && rest.front() != '}')) {
            text += rest.front();
            rest.remove_prefix(isDoubled ? 2 : 1);
            continue;
        }
        const size_t close = rest.find('}');
        if (close == 0 || close == rest.npos) return std::string(pattern);

        size_t index = 0;
        const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + close, index);
        const std::string_view format(end, rest.data() + close);
        if (error != std::errc() || index >= arguments.size() || (!format.empty() && format.front() != ':'))
            return std::string(pattern);
        text += arguments.begin()[index].Write(format.substr(format.empty() ? 0 : 1));
        rest.remove_prefix(close + 1);
    }
    return text;
}

}  // namespace velorun
