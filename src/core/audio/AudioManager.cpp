/*
 * Plays sounds by id from the AudioConfig asset, through one source for effects and one for music.
 * Initialize has to run first: it fetches the config and creates the view, which the play methods
 * use without a check. After that the volume setting drives both sources through a subscription.
 */
#include "core/audio/AudioManager.hpp"

#include "core/assets/AssetsManager.hpp"
#include "core/settings/ISettingsManager.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/util/NumberExtensions.hpp"

namespace velorun {

const ComponentType<AudioView> AudioViewType;

void AudioData::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive.Required("AudioClip", AudioClip);
    archive.Within("PlaybackVolume", PlaybackVolume, 0, 1);
    archive("Loop", Loop);
    archive("IsMusic", IsMusic);
}

void AudioConfig::Describe(Archive& archive) {
    archive.Required("AudioView", AudioView);
    archive("Audios", Audios);
}

void AudioManager::Initialize() {
    _config = &_assets->GetAsset<AudioConfig>("AudioConfig");
    _view = Instantiate<AudioView>(_config->AudioView, _scenes->Root());
    _settings->SoundVolume().Subscribe(*this, [this](float volume) {
        _view->SfxAudioSource->SetMute(Approximately(volume, 0));
        _view->SfxAudioSource->SetVolume(volume);
        // The music source has a single volume, so the entry's own volume is multiplied in: a
        // setting of 0.5 and an entry at 0.8 give 0.4. Effects pass theirs with each PlayOneShot
        // instead.
        _view->MusicAudioSource->SetVolume(volume * _musicVolume);
    });
    _input->ApplicationPaused.Subscribe(*this, [this](bool inBackground) { _mixer->SetSilent(inBackground); });
}

void AudioManager::Play(AudioId id) {
    const auto audio = std::ranges::find(_config->Audios, id, &AudioData::Id);
    if (audio == _config->Audios.end())
        throw ContentError("config/AudioConfig.json", "no entry for " + std::string(EnumName(id)));
    const auto clip = Assets::Shared().Load<AudioClip>(audio->AudioClip);
    if (!audio->IsMusic) return PlayOneShot(clip, audio->PlaybackVolume);
    // Kept so that a later change of the setting can rescale the running music without finding its
    // entry again.
    _musicVolume = audio->PlaybackVolume;
    _view->MusicAudioSource->SetVolume(_settings->SoundVolume().Value() * _musicVolume);
    _view->MusicAudioSource->Play(clip, audio->Loop);
}

void AudioManager::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    _view->SfxAudioSource->PlayOneShot(clip, volume);
}

}  // namespace velorun
