#pragma once

#include <string_view>
#include <vector>

namespace velorun {

/// Times are in steps.
struct Note {
    float Start = 0;
    float Length = 1;
    float Hertz = 440;
    float Gain = 1;
};

struct Phrase {
    std::vector<Note> Notes;
    float Length = 0;
};

/// Reads steps parted by spaces: a name (`C4`, `F#3`, `Bb5`), a frequency (`55`), a chord (`A3+C4+E4`) or a rest (`-`).
/// `:3` after one makes it three steps long and `*0.5` half as loud; `|` only marks a bar.
/// Throws `std::invalid_argument` at anything else.
Phrase ParseNotes(std::string_view text);

}  // namespace velorun
