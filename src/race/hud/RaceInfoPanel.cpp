/*
 * Feeds a fixed set of template lines from the car's counters and the level's goals. Goals claim
 * their lines once, when the panel gets its car, and each takes a stunt line out of use. After
 * that every counter change goes through one handler, which finds or opens the line for its stunt.
 */
#include <algorithm>

#include "core/flow/IGameManager.hpp"
#include "race/car/Car.hpp"
#include "race/hud/CarPanel.hpp"
#include "race/hud/RaceGoalItem.hpp"
#include "race/hud/RaceInfoItem.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {

namespace {

/// Whether a goal is a count that grows during the race.
bool HasProgress(const Flag& flag) {
    using enum RaceGoal;
    constexpr RaceGoal JudgedAtTheEnd[]{FinishTheRace, WinTheRace,      FinishInPosition, BeatRaceTime,
                                        WinWithCar,    UseCarWithStars, UseRarityCar};
    // A goal with a target of 0 is left out too, as it has nothing to count towards.
    return flag.Value > 0 && std::ranges::count(JudgedAtTheEnd, flag.Goal) == 0;
}

}  // namespace

/// The HUD's list: the open goals of a career level, and below them the stunts of the moment.
class RaceInfoPanel final : public CarPanel {
    void Follow(Car& car) override {
        // The handlers search this list and ShowGoals shortens it, so it is filled first.
        _infoItems = GetNode().GetAllInChildren<RaceInfoItem>();
        Watch(car.Spins, InfoItemType::Spins);
        Watch(car.AirTime, InfoItemType::AirTime);
        Watch(car.PerfectNitros, InfoItemType::PerfectNitros);
        Watch(car.Shockwaves, InfoItemType::Shockwaves);
        Watch(car.NitroTime, InfoItemType::NitroTime);
        Watch(car.NitroBottles, InfoItemType::NitroBottle);
        if (_gameManager->GameplayType == GameplayType::Career && _level->Config()) ShowGoals();
    }

    template <class T>
    void Watch(const ReactiveProperty<T>& counter, InfoItemType type) {
        // Counters of different types all reach the handler as floats, and the type tells them
        // apart.
        counter.SubscribeToChanges(*this, [this, type](T value) { HandleType(type, float(value)); });
    }

    void ShowGoals() {
        std::vector<const Flag*> flags = _level->GetNotCompletedFlags();
        std::erase_if(flags, [](const Flag* flag) { return !HasProgress(*flag); });
        const auto items = GetNode().GetAllInChildren<RaceGoalItem>();
        // Stops at the shorter list, so goals beyond the template's lines are not shown. Two goals
        // shown out of four stunt lines leave two for stunts.
        for (size_t i = 0; i < std::min(flags.size(), items.size()); ++i) {
            items[i]->Init(*flags[i]);
            // A goal takes a stunt's room, so the list never grows down over the road.
            if (!_infoItems.empty()) _infoItems.erase(_infoItems.begin());
        }
    }

    void HandleType(InfoItemType type, float value) {
        // A line already showing this stunt comes first, so that repeats add up in one place.
        // Otherwise a free line is opened, and with none free the change is dropped.
        auto item = std::ranges::find(_infoItems, type, &RaceInfoItem::Type);
        if (item == _infoItems.end()) {
            item = std::ranges::find(_infoItems, InfoItemType::None, &RaceInfoItem::Type);
            if (item == _infoItems.end()) return;
            (*item)->Init(type, value);
        }
        (*item)->SetValue(value);
    }

    Inject<IGameManager> _gameManager;
    Inject<ILevelController> _level;
    std::vector<RaceInfoItem*> _infoItems;
};

const ComponentType<RaceInfoPanel> RaceInfoPanelType;

}  // namespace velorun
