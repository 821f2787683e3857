#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. A character here is one code point; a malformed byte reads as U+FFFD.
namespace velorun::Utf8 {

/// Takes the first character off a text that is not empty.
char32_t Next(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);

/// The first `count` characters, or all when there are fewer.
std::string Prefix(std::string_view text, size_t count);

/// These know Latin-1, Latin Extended-A and Cyrillic, and are the same under every locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace velorun::Utf8
