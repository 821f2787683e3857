/*
 * Declares the sound entries read from the config, the view with its two sources, and the service
 * that joins them.
 */
#pragma once

#include <string>
#include <vector>

#include "core/audio/IAudioManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class Archive;
class IAssetsManager;
class ISettingsManager;
class Input;
class Mixer;
class SceneManager;

struct AudioData {
    AudioId Id = AudioId::ButtonClick;
    std::string AudioClip;
    float PlaybackVolume = 1;
    /// For music only.
    bool Loop = false;
    // Picks the source: music goes to the music source, anything else is a one-shot effect.
    bool IsMusic = false;

    void Describe(Archive& archive);
};

struct AudioConfig {
    std::string AudioView;
    std::vector<AudioData> Audios;

    void Describe(Archive& archive);
};

class AudioView final : public Component {
public:
    Child<AudioSource> SfxAudioSource{*this, "effects"};
    Child<AudioSource> MusicAudioSource{*this, "music"};
};

class AudioManager final : public IAudioManager, public Service {
public:
    void Initialize() override;

    void Play(AudioId id) override;
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) override;

private:
    Inject<IAssetsManager> _assets;
    Inject<Input> _input;
    Inject<Mixer> _mixer;
    Inject<ISettingsManager> _settings;
    Inject<SceneManager> _scenes;
    // Points into the loaded asset and is null until Initialize.
    const AudioConfig* _config = nullptr;
    Handle<AudioView> _view;
    // The entry volume of the last music played, before the sound setting is applied; 1 until some
    // music has played.
    float _musicVolume = 1;
};

}  // namespace velorun
