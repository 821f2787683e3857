#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

class AudioClip;
class AudioSource;
class Car;
class IRaceContext;
class ISettingsManager;
struct CarShape;
enum class NitroId;

/// The particles that stream off a car's body for each kind of nitro and, for the player's car, the nitro's roar.
class Nitro : public Component {
public:
    Nitro();

    /// Has the particles come off this body.
    void Fit(const CarShape& shape);
    void Init(Car& car);

    /// Restarts effect and sound for this kind; `None` only stops them.
    void PlayEffectByNitroType(NitroId kind);
    void Stop();

    /// `None` while nothing plays.
    NitroId CurrentEffect() const { return _current; }

private:
    void Read(const Attributes& attributes) override;
    Node& EffectOf(NitroId kind) const;
    void PlaySound();
    void UpdateVolume();

    Child<AudioSource> _audioSource;
    std::shared_ptr<const AudioClip> _startClip;
    std::shared_ptr<const AudioClip> _loopClip;
    Inject<IRaceContext> _race;
    Inject<ISettingsManager> _settings;
    Car* _car = nullptr;
    NitroId _current{};
    Subscription _loopSwitch;
};

}  // namespace velorun
