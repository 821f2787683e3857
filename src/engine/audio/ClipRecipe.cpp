/*
 * Names the fields of a clip recipe and its layers to an archive, then rejects values that the
 * synthesiser could not work with.
 */
#include "engine/audio/ClipRecipe.hpp"

#include <algorithm>

#include "engine/audio/Notes.hpp"
#include "engine/data/Archive.hpp"

namespace velorun {
namespace {

constexpr float ShortestClip = 0.01F;
constexpr float LongestClip = 300;

}  // namespace

void ClipLayer::Describe(Archive& archive) {
    archive.Required("Notes", Notes);
    archive("Wave", Wave);
    archive("Repeat", Repeat);
    archive("Start", Start);
    archive("Gain", Gain);
    archive("Unevenness", Unevenness);
    archive("Echo", Echo);
    archive("Attack", Attack);
    archive("Decay", Decay);
    archive("Release", Release);
    archive("Bend", Bend);
    archive("Sweep", Sweep);
    archive("Shine", Shine);
    archive("Glide", Glide);
    archive("Overtone", Overtone);
    archive("Detune", Detune);
    archive("LowPass", LowPass);
    archive("Resonance", Resonance);
    archive("HighPass", HighPass);

    // Zero passes: a `Decay` or `Glide` of 0 means that nothing falls. A negative `Release` could
    // make the sample count in `PlayNote` negative before its cast to `size_t`.
    if (std::min({Attack, Decay, Release, Glide}) < 0) archive.Fail("a time is negative");
    // `Resonator::Tune` divides by it.
    if (Resonance <= 0) archive.Fail("Resonance must be above 0");
    try {
        // The phrase is thrown away. Parsing here reports a bad note with the recipe, before
        // `Perform` parses the same text.
        ParseNotes(Notes);
    } catch (const std::invalid_argument& error) {
        archive.Fail(error.what());
    }
}

void ClipRecipe::Describe(Archive& archive) {
    archive.Required("Seconds", Seconds);
    archive("Loop", Loop);
    archive("Peak", Peak);
    archive("Step", Step);
    archive("EchoSteps", EchoSteps);
    archive("Layers", Layers);

    // About 441 to 13,230,000 samples. With no samples at all, a looping `Tape` would take a
    // remainder by zero.
    if (Seconds < ShortestClip || Seconds > LongestClip) archive.Fail("Seconds must be within 0.01..300");
    if (Step <= 0 || Step > Seconds) archive.Fail("Step must be above 0 and no longer than the clip");
    if (Peak < 0 || Peak > 1) archive.Fail("Peak must be within 0..1");
}

}  // namespace velorun
