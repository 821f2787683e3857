#pragma once

#include <memory>

namespace velorun {

class AudioClip;

enum class AudioId { MainMusic, ButtonClick, ItemPick, LobbyMusic, PowerUp, Marvelous, PickMe, Loss, Profit, Wheel };

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    /// Music takes the place of the music that is playing; effects overlap.
    virtual void Play(AudioId id) = 0;
    virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
};

}  // namespace velorun
