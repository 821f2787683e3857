/*
 * Plays through the career with one simulated player and prints a row of figures per chapter.
 * RunCareer hands the chapters in order to SimulatedPlayer, which completes their levels one by
 * one: it upgrades the level's example car, races, and falls back on the last finished level when
 * coins run short. The autopilot drives the races, and popups are tapped away after each race and
 * each upgrade, so that the next step starts from a quiet lobby. Progress, coins and fuel carry
 * over from chapter to chapter, so the order matters.
 */
#include "check/CareerRun.hpp"

#include <fmt/format.h>

#include "check/FreshGame.hpp"
#include "core/account/IAccountManager.hpp"
#include "drive/Autopilot.hpp"
#include "drive/RaceShortcut.hpp"
#include "drive/ScreenReader.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {
namespace {

/// About a quarter of an hour of play.
constexpr int RacesADay = 12;
constexpr double SecondsADay = 24 * 60 * 60;
// In seconds of the race, after which the drive counts as endless.
constexpr double LongestRace = 200;
// Grinding races count towards this too, since they run in the same loop in Complete.
constexpr int MostRacesForALevel = 15;

struct Tally {
    int Races = 0;
    /// Races of finished levels, for their coins alone.
    int Grinding = 0;
    int WaitsForFuel = 0;
    int Days = 0;
};

class SimulatedPlayer {
public:
    // The seed is fixed. A new game opens with a race of its own, which has to be driven to its
    // end before the first level can be chosen.
    explicit SimulatedPlayer(const std::filesystem::path& content) : _game(content, 1) { DriveAndReturn(); }

    Tally Play(const ChapterConfig& chapter) {
        // Only the tally starts anew for a chapter; the last finished level and the count of all
        // races stay.
        _tally = {};
        for (const SeasonConfig* season : chapter.NotNullSeasons()) {
            for (const LevelConfig& level : season->Levels) Complete(level);
        }
        return _tally;
    }

    int CarsOwned() const {
        return int(std::ranges::count_if(_garage->Cars(), [&](auto* car) { return _garage->IsCarUnlocked(car->Id); }));
    }

private:
    void Complete(const LevelConfig& level) {
        // Levels are played in career order, so by now the ones before should have opened this
        // one.
        if (!_career->IsSeasonUnlocked(*level.Season) || _career->IsLevelLocked(level)) Stuck(level, "it stays locked");
        const CarId car = level.AsSeasonLevel()->ExampleCar;
        if (!_garage->IsCarUnlocked(car)) Stuck(level, "its example car has not been won");

        for (int races = 0; !_career->IsLevelCompleted(level); ++races) {
            // Asked before a race starts: the 15th race still runs, and a level unfinished after
            // it ends the career.
            if (races == MostRacesForALevel) Stuck(level, "its flags are out of reach");
            // UpgradeTo comes first, so the car is improved as far as the coins go even when there
            // is no finished level to fall back on. Before the first level is finished, the player
            // races below the recommended rank.
            if (UpgradeTo(car, _career->GetRecommendedRank(level)) || !_lastLevel) {
                Race(level, car);
            } else {
                ++_tally.Grinding;
                // The finished level is raced with its own example car, which was owned when that
                // level was completed.
                Race(*_lastLevel, _lastLevel->AsSeasonLevel()->ExampleCar);
            }
        }
        _lastLevel = &level;
    }

    /// Buys a level for the spec that has the fewest, until the rank is reached. False when the coins run out.
    bool UpgradeTo(CarId car, int rank) {
        while (_garage->GetRank(car) < rank) {
            const auto bought = [&](SpecType spec) {
                return _garage->GetCarData(car)->GetUpgradedSpecs(spec).UpgradedLevels;
            };
            // Of equal specs, min takes the first in the order of the enum. With 2, 1 and 1 levels
            // bought, the second spec is next.
            const SpecType spec = std::ranges::min(EnumValues<SpecType>(), {}, bought);
            const bool upgraded = _garage->UpgradeCar(car, spec);
            // Needed after a refused upgrade too, because a popup left open would be in the way of
            // the next race.
            DismissEverything();
            if (!upgraded) return false;
        }
        return true;
    }

    void Race(const LevelConfig& level, CarId car) {
        if (_garage->GetFuel(car) == 0) {
            ++_tally.WaitsForFuel;
            // One second more than the refill time, so that the wait does not end just short of
            // it.
            _game.Drive().Sleep(_garage->GetFuelRefillTime(car).TotalSeconds() + 1);
        }
        _garage->UseFuel(car);
        RaceShortcut::Start(level, car, GameplayType::Career);
        DriveAndReturn();
        ++_tally.Races;
        if (_racesEver++ % RacesADay == 0) {
            ++_tally.Days;
            _game.Drive().Sleep(SecondsADay);
        }
    }

    void DriveAndReturn() {
        if (!Autopilot(_game.Drive()).Drive(LongestRace)) throw DriveError("a race does not end");
        DismissEverything();
    }

    /// Taps through results, rewards and offers of a star, until the lobby has been quiet for a moment.
    void DismissEverything() {
        // Looks are a quarter of a second apart, so four quiet ones in a row make one second, and
        // 400 looks give up after 100 seconds.
        constexpr int QuietLooks = 4;
        constexpr int MostLooks = 400;
        Driver& driver = _game.Drive();
        for (int looks = 0, quiet = 0; quiet < QuietLooks; ++looks) {
            if (looks == MostLooks) throw DriveError("this will not go away:\n" + ScreenReader::Dump());
            driver.Wait(0.25);
            // A race scene or a visible popup sets the count back to zero, so a popup that opens
            // after three quiet looks starts the moment over.
            quiet = Autopilot::RaceScene() || _popups->IsVisiblePopup() ? 0 : quiet + 1;
            if (quiet > 0) continue;
            // The search stops at the first button that takes a tap, so there is at most one tap
            // per look, and the order of the names decides which button wins.
            std::ranges::any_of(std::array{"unlock", "star-up", "next", "CrmPopup/enter", "close"},
                                [&](const char* button) { return driver.TapIfThere(button); });
        }
    }

    [[noreturn]] static void Stuck(const LevelConfig& level, std::string_view why) {
        throw DriveError(fmt::format("stuck at {}: {}", level.AssetName, why));
    }

    // Declared first, so the game starts before the managers are injected and ends after they are
    // gone.
    FreshGame _game;
    Inject<IGarageManager> _garage;
    Inject<ICareerManager> _career;
    Inject<IPopupManager> _popups;
    const LevelConfig* _lastLevel = nullptr;
    Tally _tally;
    int _racesEver = 0;
};

}  // namespace

bool RunCareer(const std::filesystem::path& content) {
    // The player comes before the injected manager, because creating it starts the game.
    SimulatedPlayer player(content);
    const Inject<ICareerManager> career;
    constexpr auto Row = "{:<20}{:>6}{:>10}{:>12}{:>6}{:>6}{:>9}\n";
    fmt::print(Row, "chapter", "races", "grinding", "fuel waits", "days", "cars", "coins");

    bool smoothStart = true;
    for (const ChapterConfig* chapter : career->Chapters()) {
        const Tally tally = player.Play(*chapter);
        fmt::print(Row, chapter->Name, tally.Races, tally.Grinding, tally.WaitsForFuel, tally.Days, player.CarsOwned(),
                   Inject<IAccountManager>()->Coins().Value());
        // A long run shows each chapter as soon as it is done, even when the output goes to a file
        // or a pipe.
        std::fflush(stdout);
        // Only the first chapter is held to this; later ones may grind and wait without failing
        // the run.
        if (chapter == career->Chapters().front()) smoothStart = tally.Grinding + tally.WaitsForFuel == 0;
    }

    const bool ownsAll = player.CarsOwned() == std::ssize(Inject<IGarageManager>()->Cars());
    if (!smoothStart) fmt::print("the first chapter needs grinding or waiting\n");
    if (!ownsAll) fmt::print("the career does not give every car\n");
    fmt::print("{} % of the career\n", career->GetCompletedPercents());
    return smoothStart && ownsAll && career->GetCompletedPercents() == 100;
}

}  // namespace velorun
