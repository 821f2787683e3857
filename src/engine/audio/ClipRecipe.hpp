#pragma once

#include <string>
#include <vector>

namespace velorun {

class Archive;

enum class Waveform { Sine, Triangle, Saw, Square, Bell, Noise };

/// One instrument and what it plays. Times are in seconds unless they are said to be in steps.
struct ClipLayer {
    Waveform Wave = Waveform::Sine;
    /// See `ParseNotes`. They are played `Repeat` times, from step `Start`.
    std::string Notes;
    int Repeat = 1;
    float Start = 0;

    float Gain = 1;
    /// The share by which each note's loudness may stray.
    float Unevenness = 0;
    /// The loudness of each echo against the one before.
    float Echo = 0;

    /// A note swells over `Attack`, falls to a third in each `Decay` (0: never), and fades over `Release` once over.
    float Attack = 0.003F;
    float Decay = 0;
    float Release = 0.04F;

    /// A note begins `Bend` semitones off its pitch, with the low-pass filter `Sweep` octaves off and a bell's `Shine`
    /// at full; all three fall to a third in each `Glide`.
    float Bend = 0;
    float Sweep = 0;
    float Shine = 0;
    float Glide = 0.1F;

    /// A bell's overtone, as a multiple of the note.
    float Overtone = 2;
    /// Plays each note twice, this many cents apart.
    float Detune = 0;

    /// Filters, in hertz; 0 is off.
    float LowPass = 0;
    float Resonance = 0.707F;
    float HighPass = 0;

    void Describe(Archive& archive);
};

/// How to make a clip: a file of `content/audio/`.
struct ClipRecipe {
    float Seconds = 1;
    bool Loop = false;
    /// The loudest sample, 0..1. See `Mixer::MakeUpGain`.
    float Peak = 0.1F;
    /// The length of a step, in seconds, and the steps between echoes.
    float Step = 0.1F;
    float EchoSteps = 3;
    std::vector<ClipLayer> Layers;

    void Describe(Archive& archive);
};

}  // namespace velorun
