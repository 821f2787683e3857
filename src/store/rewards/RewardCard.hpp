#pragma once

#include "engine/render/world/ParticleSystem.hpp"
#include "engine/ui/Animator.hpp"
#include "lobby/cards/Card.hpp"

namespace velorun {

class IAudioManager;

/// A card of a reveal, in a glow of its rarity's colour. The rarer it is, the more is made of turning it over.
class RewardCard final : public Component {
public:
    void Init(const Product& product);
    /// Deals the card face down, and turns it over in a burst of sparks.
    void Reveal(Action onComplete);

private:
    void Celebrate();

    Child<Card> _card{*this, "card"};
    Child<Animator> _animator{*this, "."};
    Child<Picture> _glow{*this, "glow"};
    Child<Picture> _halo{*this, "halo"};
    Child<ParticleSystem> _sparks{*this, "sparks"};
    Inject<IAudioManager> _audio;
    Inject<ColorsConfig> _colors;
};

}  // namespace velorun
