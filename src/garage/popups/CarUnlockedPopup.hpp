/*
 * Declares the popup shown after a star is granted. Init writes the result for one car, while
 * Prepare wires the closing button and plays the sound, so nothing here changes the player's
 * progress.
 */
#pragma once

#include "core/config/CarId.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "lobby/widgets/StarsContainer.hpp"

namespace velorun {

class IAudioManager;
class IGarageManager;
struct ColorsConfig;

/// Celebrates a car's unlock, or its new star.
class CarUnlockedPopup final : public BasePopup {
public:
    /// `points` are the garage points that the step earned.
    void Init(CarId id, bool unlocked, int points);

private:
    // Extends the base popup's preparation, which runs first.
    void Prepare() override;

    Child<Node> _unlockTitle{*this, "unlock-title"};
    Child<Node> _starUpTitle{*this, "star-up-title"};
    Child<StarsContainer> _starsContainer{*this, "stars"};
    Child<Label> _carName{*this, "name"};
    Child<Label> _garageLevelText{*this, "garage-level"};
    Child<Label> _garagePointsText{*this, "garage-points"};
    Child<Label> _rankRewardText{*this, "rank"};
    Child<Label> _upgradeStagesRewardText{*this, "stages"};
    Child<Picture> _carImage{*this, "car"};
    Child<Button> _nextButton{*this, "next"};
    Inject<ColorsConfig> _colorsConfig;
    Inject<IAudioManager> _audio;
    Inject<IGarageManager> _garageManager;
};

}  // namespace velorun
