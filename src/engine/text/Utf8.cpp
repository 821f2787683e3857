/*
 * Converts between UTF-8 and code points, and builds counting, prefixes and case changes on that.
 * `Next` is the one decoder, which the others call until they have enough, so they agree on what a
 * character is and how malformed bytes count.
 */
#include "engine/text/Utf8.hpp"

#include <array>
#include <bit>

namespace velorun::Utf8 {
namespace {

constexpr char32_t Replacement = 0xfffd;

/// Every `Stride`th character from `First` to `Last` is a capital, and its small letter lies `Distance` further on.
struct CaseRange {
    char32_t First;
    char32_t Last;
    int Stride;
    int Distance;

    bool Holds(char32_t code) const { return code >= First && code <= Last && (code - First) % Stride == 0; }
};

// The gap between Ö and Ø leaves out the sign ×. The small letter of Ÿ comes before it, hence the
// negative distance.
constexpr CaseRange CaseRanges[]{{U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32},
                                 {U'Ā', U'Į', 2, 1},  {U'Ĳ', U'Ķ', 2, 1},  {U'Ĺ', U'Ň', 2, 1},
                                 {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},  {U'Ÿ', U'Ÿ', 1, 0xff - 0x178},
                                 {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32}, {U'Ѡ', U'Ҁ', 2, 1},
                                 {U'Ҋ', U'Ҿ', 2, 1},  {U'Ӑ', U'Ӿ', 2, 1}};

std::string ChangeCase(std::string_view text, bool upper) {
    std::u32string characters = Decode(text);
    for (char32_t& code : characters) {
        for (const CaseRange& range : CaseRanges) {
            // For capitals, the test is whether the shifted code is a capital: "b" is 98, and 98 -
            // 32 = 66 is "B". A code below the distance wraps to a huge value and matches nothing.
            if (!range.Holds(upper ? code - range.Distance : code)) continue;
            code += upper ? -range.Distance : range.Distance;
            break;
        }
    }
    return Encode(characters);
}

}  // namespace

char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // At least one byte goes in each call, whatever it is, so loops over `Next` come to an end.
    text.remove_prefix(1);
    // The ones that lead the first byte give the length of the sequence; a single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text, as it may start the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 3> Smallest{0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // Refuses longer forms than needed: the bytes C0 80 give 0, which is below 0x80.
    return code < Smallest[length - 2] || code > 0x10ffff || isSurrogate ? Replacement : code;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Next(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: with one trailing byte, 0xff80 >> 1 ends in 0xC0, the mark
        // of a two-byte sequence.
        text += char(trailing == 0 ? code : (0xff80 >> trailing | code >> 6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) text += char(0x80 | (code >> 6 * i & 0x3f));
    }
    return text;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) Next(text);
    return length;
}

std::string Prefix(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Next(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

}  // namespace velorun::Utf8
