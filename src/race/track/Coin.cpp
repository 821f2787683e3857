/*
 * Runs a coin from its saved state to its pick-up. Prepare hides a coin that the career record
 * lists as collected, unless the coin goal is still open. Collect accepts one taking, then fades
 * and lifts the picture, and the coin is disabled when the rise ends.
 */
#include "race/track/Coin.hpp"

#include "core/audio/IAudioManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/tween/Tween.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {
namespace {

const ComponentType<Coin> CoinType;

constexpr float RiseHeight = 5;
constexpr float RiseSeconds = 0.5F;
constexpr float Volume = 0.05F;

}  // namespace

void Coin::Read(const Attributes& attributes) {
    attributes("sound", _sound);
}

std::string Coin::Key() const {
    // A parent at index 12 and an Id of "c4" give "12c4". Moving the parent among its siblings or
    // renaming the coin therefore breaks the match with saved records.
    return std::to_string(GetNode().Parent()->SiblingIndex()) + GetNode().Id;
}

void Coin::Prepare() {
    const auto* record = _career->GetCurrentLevelData();
    if (record && std::ranges::count(record->CollectedCoins, Key()) > 0 && !IsNeededForGoal()) SetActive(false);
}

// Otherwise a race with too few coins would leave too few for the goal ever to be met.
bool Coin::IsNeededForGoal() const {
    return std::ranges::count(_level->GetNotCompletedFlags(), RaceGoal::Coins, &Flag::Goal) > 0;
}

void Coin::OnEnable() {
    // Undoes what Collect did to the coin and its picture, so that it can be taken again once
    // re-enabled.
    _collected = false;
    _picture->Position = {};
    _picture->Alpha = 1;
}

void Coin::OnDisable() {
    KillTweens(*_picture);
}

bool Coin::Collect() {
    // The coin stays active while it rises, so a second touch in that time must be turned away
    // here.
    if (std::exchange(_collected, true)) return false;
    TweenFade(*_picture, 0, RiseSeconds);
    TweenMoveY(*_picture, RiseHeight, RiseSeconds).OnComplete(*this, [this] { SetActive(false); });
    if (!_sound.empty()) _audio->PlayOneShot(Assets::Shared().Load<AudioClip>(_sound), Volume);
    return true;
}

}  // namespace velorun
