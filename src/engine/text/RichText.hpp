#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.hpp"

// Rich text knows <color=#RRGGBB[AA]>, <b>, <size=40> or <size=70%>, and <mspace=30> or <mspace=0.6em>, each with its
// closing tag, and <br> and <lt> (a plain "<"). Anything else in angle brackets is shown as it stands.
namespace velorun {

/// One character with what the tags around it say.
struct StyledCharacter {
    char32_t Code = 0;
    FontFace Face = FontFace::Regular;
    float Size = 0;
    /// The width of its cell, or zero for its own width.
    float Cell = 0;
    velorun::Color Color;
};

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

/// Makes a player's or a peer's text safe to put inside rich text: it is then shown letter for letter.
std::string EscapeRichText(std::string_view text);

/// What a reader sees of a rich text.
std::string StripRichText(std::string_view text);

}  // namespace velorun
