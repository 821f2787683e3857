/*
 * Plays a node's clips through the mixer, all in one shared group whose gain carries volume and
 * mute. `Play` keeps hold of its voice to replace it later, while single shots are left to run.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

namespace {

const ComponentType<AudioSource> AudioSourceType;

}  // namespace

void AudioSource::Read(const Attributes& attributes) {
    attributes("volume", _volume);
    SetVolume(_volume);
}

void AudioSource::Play(const std::shared_ptr<const AudioClip>& clip, bool loop) {
    // Stopped even when `clip` is null, so playing nothing means silence.
    _voice.Stop();
    _clip = clip;
    if (clip) _voice = _mixer->Play(*this, clip, {.Loop = loop, .Group = _group});
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (clip) _mixer->Play(*this, clip, {.Gain = volume, .Group = _group});
}

void AudioSource::Preload(const AudioClip& clip) const {
    // Without sound no samples are made.
    if (_mixer->IsConnected()) clip.Prepare();
}

void AudioSource::Stop() {
    _clip = nullptr;
    EndJobsOf<Playback>();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    // Muting leaves `_volume` alone: 0.6 gives a gain of 0 while muted and 0.6 again after.
    _group->Gain = _mute ? 0 : _volume;
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    SetVolume(_volume);
}

}  // namespace velorun
