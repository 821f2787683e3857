#pragma once

#include <optional>
#include <vector>

#include "core/config/Flag.hpp"
#include "engine/input/Input.hpp"
#include "race/track/RoadPlan.hpp"

namespace velorun {

class Car;
class Container;
class Driver;
class Scene;

/// A good player: it knows the track, goes after the race's goals, and has only the keyboard to do it with.
class Autopilot {
public:
    explicit Autopilot(Driver& driver) : _driver(driver) {}

    /// The scene of the race that is loaded, or null.
    static Scene* RaceScene();

    /// Waits for a race and drives it to its ending. False when it is still running after `seconds`.
    bool Drive(double seconds);
    /// Decides one frame's keys, for a caller that runs the frames itself.
    void Step();
    void ReleaseKeys();

private:
    void LookAhead(const Container& race);
    /// How far off the next thing of this kind is.
    float DistanceTo(TrackThing::Kind kind) const;
    bool Wants(RaceGoal goal) const;

    bool MustBrake(const Car& car) const;
    bool MustJump(const Car& car) const;
    bool MayShowOff(const Car& car) const;
    void WorkNitro(const Car& car);

    void Hold(Key key, bool down);
    void Tap(Key key);

    Driver& _driver;
    /// What lies ahead, measured from the car.
    std::vector<TrackThing> _ahead;
    std::vector<RaceGoal> _wanted;
    std::vector<Key> _held;
    std::vector<Key> _tapped;
    float _fillAtFirstTap = 0;
    double _nextJump = 0;
};

}  // namespace velorun
