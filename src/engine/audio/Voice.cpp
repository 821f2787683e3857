/*
 * Each call locks the weak pointer while it works, so the playback cannot be freed midway, and a
 * handle whose playback is gone counts as not playing.
 */
#include "engine/audio/Voice.hpp"

namespace velorun {

bool Voice::IsPlaying() const {
    const auto playback = _playback.lock();
    return playback && !playback->HasEnded();
}

void Voice::SetGain(float gain) const {
    if (const auto playback = _playback.lock()) playback->Gain = gain;
}

void Voice::SetPitch(float pitch) const {
    if (const auto playback = _playback.lock()) playback->Pitch = pitch;
}

void Voice::Stop() const {
    if (const auto playback = _playback.lock()) playback->End();
}

}  // namespace velorun
