/*
 * Declares the card for one challenge and the cover that replaces its tier once nothing is left to
 * claim. Prepare connects the claim button, while Init chooses between cover and tier and fills in
 * the numbers, so Init has to run again whenever the counter or the claimed tiers change.
 */
#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/effects/SmartAnimation.hpp"
#include "modes/challenges/ChallengeConfig.hpp"

namespace velorun {

class IChallengesManager;
class ILocalizationManager;

/// Covers the card of a challenge whose every tier has been claimed.
class ChallengeCompletedContainer final : public Component {
public:
    void SetIcon(const std::string& key) const { _icon->SetSource(key); }

private:
    Child<Picture> _icon{*this, "completed-icon"};
};

/// One challenge's card, at its current tier.
class ChallengeItem final : public Component {
public:
    void Init(const ChallengeConfig& config);
    void AnimateCollect() const { _flash->Play(); }

private:
    void Prepare() override;

    Child<ChallengeCompletedContainer> _completedContainer{*this, "completed"};
    // Init shows either this or the completed container, never both.
    Child<Node> _tierContainer{*this, "tier"};
    Child<Picture> _icon{*this, "challenge-icon"};
    Child<Label> _titleText{*this, "title"};
    Child<Label> _progressText{*this, "progress-text"};
    Child<Label> _tokenText{*this, "tokens"};
    Child<Panel> _progressBar{*this, "progress/fill"};
    Child<Node> _progressComplete{*this, "reached"};
    Child<Button> _claimButton{*this, "claim"};
    Child<SmartAnimation> _flash{*this, "."};
    Inject<IChallengesManager> _challenges;
    Inject<ILocalizationManager> _localization;
    // Value-initialised to the first counter, Spins, until Init sets it. A claim before that would
    // go to the wrong challenge.
    ChallengeType _type{};
};

}  // namespace velorun
