/*
 * Tries out career levels by driving them, each in a process of its own. The parent collects the
 * names from a short-lived game, forks one child per level and counts those that exit with zero. A
 * child runs three groups of trials, each on a new LevelTrial and thus a new game: the example car
 * must earn the flags, weak cars must get home or lose, and a race without skill must not earn
 * everything. The trials write what went wrong into one shared list of misses, and an empty list
 * is a pass.
 */
#include "check/LevelTrials.hpp"

#include <ranges>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check/CareerLevels.hpp"
#include "check/FreshGame.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "drive/Autopilot.hpp"
#include "drive/RaceShortcut.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/time/Clock.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/goals/IRaceGoalsController.hpp"
#include "race/level/IAiOpponentController.hpp"
#include "race/level/ICarController.hpp"

namespace velorun {
namespace {

constexpr int MostTries = 5;
constexpr double LongestRace = 200;
constexpr double ShortestLevel = 25;
constexpr double LongestLevel = 70;
/// A car this far under the recommended rank has no business winning.
constexpr int HopelessShortfall = 100;

// Fetches a service of the race that is on now. There must be a race scene, so it is called only
// after a race has started, and the reference must not be kept into the next race.
template <class T>
T& OfRace() {
    return Autopilot::RaceScene()->Services.Resolve<T>();
}

/// Races of one level in a game of their own, since flags that were earned stay earned.
class LevelTrial {
public:
    // The level is looked up anew for each trial, because it belongs to the game that was just
    // started. The misses belong to the caller and gather over several trials.
    LevelTrial(const std::filesystem::path& content, const std::string& name, std::vector<std::string>& misses)
        : _game(content, 1), _level(LevelConfig::Find(name)), _misses(misses) {
        // The first-run race starts by itself, and shows the controls.
        Autopilot(_game.Drive()).Drive(1);
    }

    void TryWeakCars() {
        // The hopeless car gets no second chance, unlike the slowest one: for it, getting home
        // first is the miss.
        Retry(&LevelTrial::TrySlowestCar);
        TryHopelessCar();
    }

    void TryWithoutSkill() {
        // Both trials below drive the example car, so it is equipped once for the two.
        EquipExampleCar();
        TryThrottleAlone();
        Retry(&LevelTrial::WatchOpponents);
    }

    /// Gives the figures of the first try that got home.
    std::string TryForFlags() {
        EquipExampleCar();
        return EarnFlags();
    }

private:
    const SeasonLevel& Entry() const { return *_level->AsSeasonLevel(); }
    static const Car& Player() { return *OfRace<ICarController>().Car(); }
    // A car can cross the line in a race that still counts as failed, so both are asked.
    static bool GotHome() { return Player().IsFinished() && !OfRace<IGameController>().Failed(); }

    /// One unlucky landing is not a fault of the level, so only a second miss counts.
    void Retry(void (LevelTrial::*trial)()) {
        // The size marks where this trial's misses begin. If the first run adds one to a list of
        // two, the list is cut back to two and the second run alone decides; misses of earlier
        // trials stay.
        const size_t before = _misses.size();
        (this->*trial)();
        if (_misses.size() == before) return;
        _misses.resize(before);
        (this->*trial)();
    }

    // Returns once the race has started, since the services that the trials ask for exist only
    // within a race.
    void Start(CarId car) {
        RaceShortcut::Start(*_level, car, GameplayType::Career);
        _game.Drive().WaitFor([] { return Autopilot::RaceScene() && OfRace<IGameController>().Started().Value(); });
    }

    /// Lets the race run with no driver but the given key, dismissing hints, until it ends or `done` holds.
    void Coast(Key held, const std::function<bool()>& done) {
        Driver& driver = _game.Drive();
        driver.SetKey(held, true);
        driver.WaitFor(
            [&] {
                // A time scale of zero means that a hint has stopped the race. The key pressed is
                // always another than the one held: Down while Right is held, Right otherwise.
                if (Time::Scale() == 0) driver.PressKey(held == Key::Right ? Key::Down : Key::Right);
                return OfRace<IGameController>().HasEnded() || done();
            },
            LongestRace);
        driver.SetKey(held, false);
    }

    void TrySlowestCar() {
        // Judged by top speed alone, whether or not the player owns the car; hence the race type
        // differs from that of the other trials.
        const CarId slowest = std::ranges::min(_garage->Cars(), {}, &CarConfig::MaxSpeed)->Id;
        RaceShortcut::Start(*_level, slowest, GameplayType::RewardedRace);
        Autopilot(_game.Drive()).Drive(LongestRace);
        if (!GotHome()) _misses.push_back(fmt::format("the slowest car stops at {} m", Player().Meters()));
    }

    void TryHopelessCar() {
        // With a recommended rank of 450, cars up to rank 350 are hopeless. Of cars at 300, 340
        // and 380 the one at 340 races, as the strongest that still must not win.
        const auto isHopeless = [&](const CarConfig* car) {
            return _garage->GetRank(car->Id) <= _career->GetRecommendedRank(*_level) - HopelessShortfall;
        };
        const auto rank = [&](const CarConfig* car) { return _garage->GetRank(car->Id); };
        auto hopeless = _garage->Cars() | std::views::filter(isHopeless);
        // Levels with a low recommended rank may have no such car, and then there is nothing to
        // try.
        if (hopeless.empty()) return;
        Start((*std::ranges::max_element(hopeless, {}, rank))->Id);
        Autopilot(_game.Drive()).Drive(LongestRace);
        // Coming home is fine, and so is leading without finishing; only both together are a miss.
        if (GotHome() && Player().Position == 1) _misses.emplace_back("a car far under the rank wins");
    }

    // Brings the example car to just the state that the level's NeededUpgrades describe. The steps
    // go in this order because levels need stars and parts need levels.
    void EquipExampleCar() {
        const CarConfig& car = _garage->GetConfig(Entry().ExampleCar);
        int stars = 1;
        for (const NeededUpgrade& need : Entry().NeededUpgrades) {
            const auto store = std::ranges::find(car.UpgradeStores(), need.SpecType, &UpgradeStore::SpecType);
            // Levels counts from one and the list from zero: a need of 3 levels reads entry 2. The
            // highest star count over all needs wins, and it is at least 1. With no levels needed
            // there is no entry to read.
            if (need.Levels > 0) stars = std::max(stars, store->Levels.at(size_t(need.Levels - 1)).StarsNeeded);
        }
        // Stars are gained one at a time, each with the cards that this very star costs.
        for (int star = 1; star <= stars; ++star) {
            _inventory->AddCards(car.Id, _garage->GetCardsForStar(car.Id, star));
            _inventory->StarUpCar(car.Id);
        }
        for (const NeededUpgrade& need : Entry().NeededUpgrades) {
            // One call buys one level, so a need of 3 levels takes three calls.
            for (int i = 0; i < need.Levels; ++i) _inventory->UpgradeCar(car.Id, need.SpecType);
            for (const auto& [rarity, count] : {std::pair{Rarity::Common, need.CommonImportParts},
                                                {Rarity::Rare, need.RareImportParts},
                                                {Rarity::Epic, need.EpicImportParts}}) {
                for (int i = 0; i < count; ++i) _inventory->ImportPart(car.Id, need.SpecType, rarity);
            }
        }
    }

    void TryThrottleAlone() {
        // Seasons without an anchor are exempt, so there the throttle alone may earn every flag.
        if (!_level->Season->AnchorSeason) return;
        Start(Entry().ExampleCar);
        // Nothing ends this run early; it lasts until the race is over or the time is up.
        Coast(Key::Right, [] { return false; });
        if (OfRace<IRaceGoalsController>().CompletedGoals().size() == Entry().Flags.size()) {
            _misses.emplace_back("the throttle alone earns every flag");
        }
    }

    void WatchOpponents() {
        Start(Entry().ExampleCar);
        const auto& cars = OfRace<IAiOpponentController>().Cars();
        // Stops as soon as the last opponent is home. Without opponents this holds at once, and
        // the trial passes.
        Coast(Key::Left, [&] { return std::ranges::all_of(cars, &Car::IsFinished); });
        for (const Car* car : cars) {
            if (!car->IsFinished()) _misses.push_back(fmt::format("an opponent stops at {} m", car->Meters()));
        }
    }

    // Races until all flags are earned or five tries are spent. Flags add up over the tries, so
    // they need not all fall in one race.
    std::string EarnFlags() {
        int tries = 0;
        std::string figures;
        do {
            Start(Entry().ExampleCar);
            Autopilot(_game.Drive()).Drive(LongestRace);
            // The results record the flags.
            _game.Drive().Wait(0.1);
            // Only the first finish is described, so DescribeRace can add its miss about the
            // length at most once.
            if (figures.empty() && GotHome()) figures = DescribeRace();
        } while (++tries < MostTries && !_career->IsLevelCompleted(*_level));

        // Figures stay empty only if no try got home. The metres come from the last try, whose
        // race is still the current one.
        if (figures.empty()) _misses.push_back(fmt::format("the autopilot stops at {} m", Player().Meters()));
        for (const Flag& flag : Entry().Flags) {
            // Each flag still open gets its own entry, so the report shows which goals are out of
            // reach.
            if (!_career->IsFlagCompleted(*_level, flag)) _misses.push_back(flag.Label());
        }
        return fmt::format("{} tries {}", figures, tries);
    }

    std::string DescribeRace() {
        const Car& car = Player();
        // RacingTime is in milliseconds: 42000 gives 42 s, which lies within the 25 to 70 s that a
        // level may take.
        const double seconds = car.RacingTime / 1000;
        if (seconds < ShortestLevel || seconds > LongestLevel) _misses.emplace_back("it is too short or too long");
        // The history is ordered by spins, so its last key is the most spins in one entry, and 0
        // stands for an empty history.
        const auto& jumps = car.SpinsHistory.Value();
        return fmt::format("{:5.1f} s  place {}  spins {:2} best {}  air {:4.1f}  bottles {:2}  coins {:2} ", seconds,
                           car.Position, car.Spins.Value(), jumps.empty() ? 0 : jumps.rbegin()->first,
                           car.AirTime.Value(), car.NitroBottles.Value(),
                           OfRace<IGameController>().CollectedCoins().size());
    }

    // Declared first, so that the game runs before the managers are injected and the level is
    // found.
    FreshGame _game;
    Inject<IGarageManager> _garage;
    Inject<IInventoryManager> _inventory;
    Inject<ICareerManager> _career;
    const LevelConfig* _level;
    std::vector<std::string>& _misses;
};

// An empty filter takes the whole career; otherwise it must equal a level's name or the name of
// its environment. The names are copied out because the levels go away with this game, which ends
// before the first fork.
std::vector<std::string> LevelNames(const std::filesystem::path& content, const std::string& filter) {
    const FreshGame game(content, 1);
    std::vector<std::string> names;
    for (const LevelConfig* level : CareerLevels()) {
        if (filter.empty() || filter == level->AssetName || filter == level->Environment->Name) {
            names.push_back(level->AssetName);
        }
    }
    return names;
}

// The child's whole life: it prints one line for its level and leaves with 0 for a pass or 1 for a
// miss.
[[noreturn]] void RunInChild(const std::filesystem::path& content, const std::string& name) {
    std::vector<std::string> misses;
    std::string figures;
    try {
        // The figures come from this first group. An exception in any group skips the ones after
        // it and is reported as a miss, while misses found before it stay.
        figures = LevelTrial(content, name, misses).TryForFlags();
        LevelTrial(content, name, misses).TryWeakCars();
        LevelTrial(content, name, misses).TryWithoutSkill();
    } catch (const std::exception& error) {
        misses.emplace_back(error.what());
    }
    fmt::print("{:<22} {}  {}{}\n", name, figures, misses.empty() ? "ok" : "MISS: ", fmt::join(misses, "; "));
    // Flushed by hand, because _exit does not write out buffered output. It also skips the
    // clean-up of globals that were copied from the parent.
    std::fflush(stdout);
    _exit(misses.empty() ? 0 : 1);
}

}  // namespace

// Each level gets a process, so that even a crash is only that level's miss.
bool RunLevelTrials(const std::filesystem::path& content, const std::string& filter) {
    const std::vector<std::string> names = LevelNames(content, filter);
    // hardware_concurrency may return 0 when the number is unknown, and then the levels run one at
    // a time.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    unsigned running = 0;
    size_t passed = 0;
    const auto awaitOne = [&] {
        int status = 0;
        // A child that crashed was ended by a signal, so WIFEXITED is false and the level does not
        // count as passed.
        if (wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) ++passed;
        --running;
    };
    // Text still in the buffer would be copied into each child and printed again there.
    std::fflush(stdout);
    for (const std::string& name : names) {
        // Keeps at most one child per core: with 8 cores, the ninth level waits until any of the
        // first eight is done.
        if (running == cores) awaitOne();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child == 0) RunInChild(content, name);
        ++running;
    }
    while (running > 0) awaitOne();
    fmt::print("{} of {} levels pass\n", passed, names.size());
    // A filter that matches no level fails the run, so a mistyped name does not look like a pass.
    return !names.empty() && passed == names.size();
}

}  // namespace velorun
