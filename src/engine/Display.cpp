/*
 * Parses a window size, refusing text with a malformed side or one outside 160 to 8192 pixels.
 */
#include "engine/Display.hpp"

#include <charconv>

namespace velorun {

std::optional<Vec2> Display::ParseSize(std::string_view text) {
    constexpr int Smallest = 160;
    constexpr int Largest = 8192;
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // The number must fill its whole piece, so "1280x720x2" fails on "720x2". An empty or
        // overflowing piece leaves `pixels` at 0, below the range.
        return std::from_chars(digits.data(), end, pixels).ptr == end && pixels >= Smallest && pixels <= Largest
                   ? pixels
                   : 0;
    };
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const Vec2 size{float(side(text.substr(0, cross))), float(side(text.substr(cross + 1)))};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace velorun
