/*
 * Declares a selectable map stop that keeps its level and the state found at Init. SeasonScreen
 * reads both back to pick a level, to react to clicks and to join the stops by a road.
 */
#pragma once

#include <array>

#include "engine/render/world/LineRenderer.hpp"
#include "engine/ui/Animator.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "lobby/widgets/SelectableButton.hpp"

namespace velorun {

class ICareerManager;
class IRewardManager;
struct ColorsConfig;
struct LevelConfig;

/// One stop on a season's map. Its template colours graphics by state:
/// `<state-color target="number" locked="muted" unlocked="white" completed="lime"/>`.
class LevelButton final : public SelectableButton {
public:
    // The values index GraphicStateParam::colors, so their order and number must match that array
    // and the order in which Read fills it.
    enum class State { Locked, Unlocked, Completed };

    void Init(const LevelConfig& level);
    /// Draws the road from this stop to that one.
    void SetNextLevel(const LevelButton& next) const;

    // Valid only after Init, as `_config` is null until then.
    const LevelConfig& Config() const { return *_config; }
    // A snapshot from the last Init; later progress does not change it.
    State GetState() const { return _state; }
    bool IsUnlocked() const { return _state != State::Locked; }

private:
    struct GraphicStateParam {
        std::string target;
        std::array<Color, 3> colors;
    };

    void Read(const Attributes& attributes) override;
    void ShowFlags() const;

    Child<ProductItem> _productItem{*this, "reward"};
    Child<Picture> _image{*this, "thumbnail"};
    Child<Label> _numberText{*this, "number"};
    Child<Label> _nameText{*this, "name"};
    Child<Label> _envNameText{*this, "place"};
    Child<Node> _flags{*this, "flags"};
    Child<Node> _flagsNeeded{*this, "flags-needed"};
    Child<Label> _flagsNeededText{*this, "flags-needed/amount"};
    Child<Node> _completedMark{*this, "completed"};
    Child<Animator> _animator{*this, "."};
    Child<LineRenderer> _lineRenderer{*this, "road"};
    Child<Node> _linePoint{*this, "stop"};
    Inject<ColorsConfig> _colorsConfig;
    Inject<ICareerManager> _careerManager;
    Inject<IRewardManager> _rewardManager;
    // Filled by Read and applied by Init, so colours read after Init would not show.
    std::vector<GraphicStateParam> _graphicStateParams;
    // Not owned: the level's config must outlive the button.
    const LevelConfig* _config = nullptr;
    State _state = State::Locked;
};

}  // namespace velorun
