/*
 * Turns a line of note text into a phrase of timed pitches. `ParseNotes` walks the words, strips
 * their suffixes and hands each pitch to `ParsePitch`; numbers go through `ParseNumber`, where
 * malformed text throws.
 */
#include "engine/audio/Notes.hpp"

#include <charconv>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

namespace velorun {
namespace {

// A letter's position is its semitone above C, with dots for the black keys: E is 4, F is 5.
constexpr std::string_view Scale = "C.D.EF.G.A.B";
constexpr float ConcertPitch = 440;
constexpr float ConcertSemitone = 4 * 12 + 9;

float ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The `end` check refuses trailing text such as `3x`; an empty number, as in `C4:`, fails too.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is neither a note nor a number", text));
    }
    return value;
}

float ParsePitch(std::string_view text) {
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return ParseNumber(text);
    const float accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const float octave = ParseNumber(text.substr(accidental == 0 ? 1 : 2));
    // `Bb5` gives 60 + 11 - 1 = 70, which is 13 semitones above A4, or about 932 Hz.
    const float semitone = octave * 12 + static_cast<float>(Scale.find(text[0])) + accidental;
    return ConcertPitch * std::exp2((semitone - ConcertSemitone) / 12);
}

/// Cuts `mark` and the number after it off the end of `step`. Without the mark the number is 1.
float TakeSuffix(std::string_view& step, char mark) {
    const size_t at = step.find(mark);
    if (at == std::string_view::npos) return 1;
    const float value = ParseNumber(step.substr(at + 1));
    step = step.substr(0, at);
    return value;
}

}  // namespace

Phrase ParseNotes(std::string_view text) {
    Phrase phrase;
    for (const auto word : std::views::split(text, ' ')) {
        std::string_view step(word.begin(), word.end());
        if (step.empty() || step == "|") continue;
        // The gain must come off first: in `C4:3*0.5`, taking the length first would try to read
        // `3*0.5` as a number and throw.
        const float gain = TakeSuffix(step, '*');
        const float length = TakeSuffix(step, ':');
        if (step != "-") {
            for (const auto pitch : std::views::split(step, '+')) {
                // `phrase.Length` is also the running time, so the notes of a chord share one
                // start.
                phrase.Notes.push_back({phrase.Length, length, ParsePitch({pitch.begin(), pitch.end()}), gain});
            }
        }
        phrase.Length += length;
    }
    return phrase;
}

}  // namespace velorun
