#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velorun {

/// That many hexadecimal digits (an even number) that nobody can guess. The game's seed plays no part.
std::string RandomHex(std::size_t digits);

/// Whether a text is exactly that many lower-case hexadecimal digits.
bool IsHex(std::string_view text, std::size_t digits);

std::string Sha256Hex(std::string_view bytes);

}  // namespace velorun
