#pragma once

#include "engine/audio/Mixer.hpp"
#include "engine/scene/Component.hpp"

namespace velorun {

class AudioClip;

/// Plays clips for a node: one that it controls, and any number of single shots over it. All fall silent when the
/// node is switched off or destroyed. Clips come from `Assets::Load<AudioClip>("audio/...")`.
class AudioSource : public Component {
public:
    /// Takes the place of the clip that it was playing, if any.
    void Play(const std::shared_ptr<const AudioClip>& clip, bool loop = false);
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1);
    /// Has the clip ready by the time it is first played.
    void Preload(const AudioClip& clip) const;
    /// Stops the single shots too.
    void Stop();

    /// Scales everything that it plays, sounds under way included.
    void SetVolume(float volume);
    void SetMute(bool mute);

    // These tell what was asked for, whether or not the machine has sound.
    float Volume() const { return _volume; }
    bool IsMuted() const { return _mute; }
    /// What `Play` was last given; null after `Stop`.
    const AudioClip* Clip() const { return _clip.get(); }

private:
    void Read(const Attributes& attributes) override;
    void OnDisable() override { Stop(); }

    Inject<Mixer> _mixer;
    std::shared_ptr<AudioGroup> _group = std::make_shared<AudioGroup>();
    std::shared_ptr<const AudioClip> _clip;
    Voice _voice;
    float _volume = 1;
    bool _mute = false;
};

}  // namespace velorun
