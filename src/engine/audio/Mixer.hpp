#pragma once

#include <array>

#include "engine/audio/Voice.hpp"

namespace velorun {

class AudioClip;

struct VoiceOptions {
    float Gain = 1;
    float Pitch = 1;
    /// For clips: whether to repeat, and the share of the clip at which to begin.
    bool Loop = false;
    float Start = 0;
    std::shared_ptr<AudioGroup> Group;
};

/// Sums the playing voices. `Mix` belongs to the audio thread and the rest to the main one; neither waits for the
/// other. Until an output is connected nothing plays and nothing is synthesised.
class Mixer {
public:
    static constexpr size_t MaxVoices = 48;

    /// The game plays some clips at a twentieth of full volume, so the rest are recorded low and the sum is raised.
    static constexpr float MakeUpGain = 4;

    /// Promises that `Mix` will be called from now on.
    void Connect() { _connected = true; }
    bool IsConnected() const { return _connected; }

    /// Plays until the sound ends, the voice is stopped or `owner` ends. With every voice busy, the sound is dropped.
    Voice Play(Owner& owner, std::shared_ptr<Sound> sound, const VoiceOptions& options = {});

    /// A clip that is still being synthesised begins when it is ready.
    Voice Play(Owner& owner, const std::shared_ptr<const AudioClip>& clip, const VoiceOptions& options = {});

    /// Fills `out` with the next samples, always within -1..1.
    void Mix(std::span<float> out);

    /// While silent, voices go on in time as usual but nothing is heard.
    void SetSilent(bool silent) { _silent = silent; }
    bool IsSilent() const { return _silent; }

private:
    static constexpr size_t BlockSize = 256;

    void MixBlock(std::span<float> out);
    void AddVoice(Playback& playback, std::span<float> out);
    void Limit(std::span<float> samples);

    bool _connected = false;
    std::atomic<bool> _silent = false;

    // The main thread owns each playback, so the audio thread never frees one; it only empties the slot.
    std::array<std::shared_ptr<Playback>, MaxVoices> _owned;
    std::array<std::atomic<Playback*>, MaxVoices> _slots{};

    float _loudness = 0;
};

}  // namespace velorun
