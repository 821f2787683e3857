/*
 * Turns a hex colour in text into floats, giving no value unless the length and each digit fit.
 */
#include "engine/math/Color.hpp"

#include <array>
#include <charconv>

namespace velorun {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = isShort ? 1 : 2;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // A bad digit stops `from_chars` early: "#1G0000" ends its first channel one digit short,
        // so the whole text is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // "#F80" gives 1, 8/15 and 0, just as "#FF8800" does.
        channels[i] = float(value) / (isShort ? 15.F : 255.F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace velorun
