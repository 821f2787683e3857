/*
 * Presents one level of a season in one of three states. Read collects the template's colours,
 * Init derives the state from ICareerManager and applies it, and SetNextLevel then draws the road,
 * for which both buttons need their places and the next one its state.
 */
#include "modes/career/screens/LevelButton.hpp"

#include <fmt/format.h>

#include "core/config/EnvironmentConfig.hpp"
#include "core/products/IRewardManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

const ComponentType<LevelButton> LevelButtonType;

void LevelButton::Read(const Attributes& attributes) {
    SelectableButton::Read(attributes);
    for (const Attributes& row : attributes.Rows("state-color")) {
        // The colours go in the order of State, because Init uses the state as the index.
        _graphicStateParams.push_back(
            {row.Required<std::string>("target"),
             {row.Required<Color>("locked"), row.Required<Color>("unlocked"), row.Required<Color>("completed")}});
    }
}

void LevelButton::Init(const LevelConfig& level) {
    _config = &level;
    _state = _careerManager->IsLevelLocked(level) ? State::Locked : State::Unlocked;
    // Completion is checked last and overrides the lock, so a completed level shows as completed
    // even if it lacks flags to be open.
    if (_careerManager->IsLevelCompleted(level)) _state = State::Completed;
    // Each target must name a node under this one that has a Graphic, since the result is used
    // unchecked.
    for (const auto& [target, colors] : _graphicStateParams)
        GetNode().Find(target)->Get<Graphic>()->SetColor(colors[size_t(_state)]);

    GetNode().Id = fmt::format("level-{}", level.Level());
    _numberText->SetText(fmt::format("{:02}", level.Level()));
    _nameText->SetText(_careerManager->GetLevelName(level));
    _envNameText->SetText(level.Environment->Name);
    _image->SetSource(level.Environment->Thumbnail);
    ShowFlags();

    _completedMark->SetActive(_state == State::Completed);
    _productItem->SetActive(_state != State::Completed);
    _productItem->Init(_rewardManager->GetLevelReward(level));

    IsSelected.Subscribe(*this, [this](bool selected) { _animator->Play(selected ? "selected" : "plain"); });
}

void LevelButton::ShowFlags() const {
    _flags->SetActive(IsUnlocked());
    const std::vector<Flag>& flags = _config->AsSeasonLevel()->Flags;
    for (size_t i = 0; i < _flags->ChildCount(); ++i) {
        Node& slot = _flags->ChildAt(i);
        // The template fixes the number of slots. With 5 slots and 3 flags, slots 3 and 4 are
        // hidden, and the test below then stops before reading `flags[i]` out of range.
        slot.SetActive(i < flags.size());
        if (slot.IsActive() && _careerManager->IsFlagCompleted(*_config, flags[i]))
            slot.Get<Picture>()->SetColor(_colorsConfig->GreenColor);
    }
    _flagsNeeded->SetActive(!IsUnlocked());
    _flagsNeededText->SetText(std::to_string(_careerManager->GetNeededFlagsForLevel(*_config)));
}

void LevelButton::SetNextLevel(const LevelButton& next) const {
    // Line points are local to the line's node, so both world positions go through its inverse
    // transform.
    const Transform toLine = _lineRenderer->GetNode().WorldTransform().Inverse();
    _lineRenderer->Points = {toLine.Point(_linePoint->WorldPosition()), toLine.Point(next._linePoint->WorldPosition())};
    if (next.IsUnlocked()) _lineRenderer->Tint = _colorsConfig->GreenColor;
}

}  // namespace velorun
