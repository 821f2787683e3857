/*
 * Ties a line to one goal and rewrites its text at each update of that goal. Once the goal is met,
 * the line turns green and drops its subscription, so its text stays as it is.
 */
#include "race/hud/RaceGoalItem.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/util/NumberExtensions.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "race/goals/IRaceGoalsController.hpp"

namespace velorun {

const ComponentType<RaceGoalItem> RaceGoalItemType;

void RaceGoalItem::Init(const Flag& flag) {
    _flag = &flag;
    SetActive(true);
    _updates = _goals->GoalUpdated().Subscribe(*this, [this](const GoalProgress& progress) {
        if (progress.Goal == _flag->Goal) Refresh();
    });
    // Shows the state before any update. It comes after the subscription because a goal already
    // met disposes of it here.
    Refresh();
}

void RaceGoalItem::Refresh() {
    const double value = _goals->GetValue(*_flag);
    // Cut to tenths, so that a goal never reads as met before it is.
    const double shown = std::floor(std::min<double>(value, _flag->Value) * 10) / 10;
    const bool timed = _flag->Goal == RaceGoal::NitroTime || _flag->Goal == RaceGoal::AirTime;
    const auto amount = [timed](double number) {
        return timed ? fmt::format("{}s", number) : FormatWithCommas(std::int64_t(number));
    };
    _text->SetText(
        fmt::format("<size=45><b>{}/{}</b></size>  {}", amount(shown), amount(_flag->Value), _flag->Label()));
    // Tests the uncut value: 4.97 of 5 reads as 4.9 and stays open.
    if (value >= _flag->Value) SetCompleted();
}

void RaceGoalItem::SetCompleted() {
    constexpr float TurnSeconds = 0.25F;
    _updates.Dispose();
    TweenColor(*_icon, _colors->GreenColor, TurnSeconds);
    TweenColor(*_text, _colors->GreenColor, TurnSeconds);
}

}  // namespace velorun
