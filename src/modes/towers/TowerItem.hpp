#pragma once

#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "modes/towers/TowerConfig.hpp"

namespace velorun {

class IGarageManager;
class ILocalizationManager;
class ITowersManager;
struct ColorsConfig;

/// One stage of a tower: the car to beat, and how the player's best car compares.
class TowerItem final : public Component {
public:
    void Init(const TowerConfig::Stage& stage, int number);
    /// Outlines the car and frames the item.
    void SetSelected(bool selected) const;
    void SetState(bool completed, bool locked) const;

    const TowerConfig::Stage& Data() const { return *_stage; }

private:
    void OnEnable() override;
    void ColorRank() const;

    Child<Node> _selectedContainer{*this, "selected"};
    Child<Node> _lockedContainer{*this, "locked"};
    Child<Node> _completedContainer{*this, "completed"};
    Child<Picture> _carImage{*this, "car"};
    Child<Label> _numberText{*this, "number"};
    Child<Label> _nameText{*this, "name"};
    Child<Label> _recommendedRankText{*this, "rank"};
    Inject<ColorsConfig> _colors;
    Inject<IGarageManager> _garage;
    Inject<ILocalizationManager> _localization;
    Inject<ITowersManager> _towers;
    const TowerConfig::Stage* _stage = nullptr;
};

}  // namespace velorun
