/*
 * Strips ASCII control bytes from a name, then shortens it without splitting a UTF-8 character.
 */
#include "platform/system/Text.hpp"

namespace velorun {

std::string CleanName(std::string_view name, std::size_t maxBytes) {
    std::string clean(name);
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    if (clean.size() <= maxBytes) return clean;

    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    // "abcé" cut to 4 bytes would split the é, so the end steps back to 3.
    std::size_t end = maxBytes;
    while (end > 0 && continuesCharacter(clean[end])) --end;
    return clean.substr(0, end);
}

}  // namespace velorun
