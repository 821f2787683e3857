/*
 * Reads race goals from configuration and turns them into sentences for the player. `Label` picks
 * a text key by the goal's position in the enum, then has `Argument` render the flag's value or
 * car as the text's one argument.
 */
#include "core/config/Flag.hpp"

#include <fmt/format.h>

#include "core/config/CarConfig.hpp"
#include "core/localization/EnumExtensions.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {

namespace {

/// In the order of `RaceGoal`.
constexpr std::array GoalKeys{
    "goal_finish_the_race",    "goal_win_the_race",
    "goal_finish_in_pos",      "goal_nitro_time",
    "goal_shockwave",          "goal_perfect_nitro",
    "goal_perform_spin",       "goal_beat_race_time",
    "goal_win_with_car",       "goal_perform_spin_in_one_jump",
    "goal_nitro_bottles",      "goal_coins",
    "goal_use_car_with_stars", "goal_use_rarity_car",
    "goal_air_time",
};

std::string Argument(const Flag& flag) {
    switch (flag.Goal) {
        // Under a minute the time is in seconds: 45 gives "45s", while 75 gives "01:15".
        case RaceGoal::BeatRaceTime:
            return flag.Value < 60 ? fmt::format("{}s", flag.Value)
                                   : fmt::format("{:02}:{:02}", flag.Value / 60 % 60, flag.Value % 60);
        // Relies on `Describe`, which refuses this goal when it has no car.
        case RaceGoal::WinWithCar: return flag.Car->Name;
        // The value is a `Rarity` here. Its description is taken untranslated and put in capitals.
        case RaceGoal::UseRarityCar: return Utf8::ToUpper(GetDescription(Rarity(flag.Value), false));
        default: return std::to_string(flag.Value);
    }
}

}  // namespace

std::string Flag::Label() const {
    return Inject<ILocalizationManager>()->GetFormattedText(GoalKeys.at(size_t(Goal)), Argument(*this));
}

void Flag::Describe(Archive& archive) {
    archive.Required("Goal", Goal);
    archive("Value", Value);
    ReadReference(archive, "Car", Car);
    // Comes after both reads, since it needs the goal and the car together.
    if (Goal == RaceGoal::WinWithCar && !Car) archive.Fail("WinWithCar needs a \"Car\"");
}

}  // namespace velorun
