/*
 * Shows one won card and scales the celebration to its rarity. `Init` must come before `Reveal`,
 * since the colours and the rarity are taken from the product set there.
 */
#include "store/rewards/RewardCard.hpp"

#include "core/audio/IAudioManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<RewardCard> RewardCardType;

namespace {

struct Fanfare {
    int sparks;
    AudioId sound;
};

/// For each `Rarity`.
constexpr Fanfare Fanfares[]{{18, AudioId::ItemPick}, {40, AudioId::PowerUp}, {80, AudioId::Marvelous}};

}  // namespace

void RewardCard::Init(const Product& product) {
    _card->Init(product);
    // Products without a rarity are treated as common: no halo, and the first fanfare with 18
    // sparks.
    const Rarity rarity = _card->GetRarity().value_or(Rarity::Common);
    const Color color = _colors->GetRarityColor(rarity);
    _glow->SetColor(color);
    _halo->SetColor(color);
    _halo->SetActive(rarity != Rarity::Common);
    _sparks->Colors = {color, color, Color::White};
}

void RewardCard::Reveal(Action onComplete) {
    _animator->Play("deal");
    _card->PlayShowAnimations(0, std::move(onComplete));
    // Timed to the middle of the flip, so the burst comes as the card turns over.
    SecondsTimer(*this, Card::HalfFlipSeconds, [this] { Celebrate(); });
}

void RewardCard::Celebrate() {
    // The rarity is used directly as an index, so a new one needs its own entry in `Fanfares`, in
    // enum order.
    const Fanfare& fanfare = Fanfares[size_t(_card->GetRarity().value_or(Rarity::Common))];
    _sparks->Emit(fanfare.sparks);
    _audio->Play(fanfare.sound);
}

}  // namespace velorun
