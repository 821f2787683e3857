#include "race/track/TrackPieces.hpp"

#include <fmt/format.h>

#include "engine/base/ContentError.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "race/car/CarState.hpp"
#include "race/track/RoadPen.hpp"

namespace velorun {
namespace {

using enum TrackThing::Kind;

// Seconds at the track's pace.
constexpr float WarningTime = 2;
constexpr float RunUpTime = 1;

/// The slowest car's weakest jump clears this from the jump point, with room to spare.
constexpr float WidestHole = 68;
/// The same for a car that only rolls off a ramp.
constexpr float WidestLeap = 28;
constexpr float HoleDepth = 7;
constexpr float HoleJumpLead = 18;
/// A second chance for an opponent that was still in the air at the first jump point.
constexpr float LastJumpLead = 5;
constexpr float LongestPoliceJumpLead = 58;
constexpr float PoliceSpacing = 6.5F;

/// How fast a ramp throws a car upward, in metres a second.
constexpr float RampThrow = 10;
constexpr float PickupHeight = 1.2F;

/// One line of a track file while it is being drawn.
class Piece : public RoadPen {
public:
    Piece(const TrackLine& line, float kmh) : Speed(kmh / KmhPerMetrePerSecond), _line(line), _kmh(kmh) {}

    /// In metres a second.
    const float Speed;

    /// The metres driven in that time.
    float Seconds(float seconds) const { return seconds * Speed; }

    float Option(std::string_view name, float fallback, float least, float most) {
        const auto option = _line.Options.find(name);
        if (option == _line.Options.end()) return fallback;
        const float value = option->second;
        if (!(value >= least && value <= most)) Fail(fmt::format("{} must be from {} to {}", name, least, most));
        _line.Options.erase(option);
        return value;
    }

    int Count(std::string_view name, int fallback, int least, int most) {
        return static_cast<int>(Option(name, float(fallback), float(least), float(most)));
    }

    /// How fast a jump leaves the ground. Faster cars tend to have more handling, which is what lifts them.
    float JumpSpeed() const { return Lerp(13.F, 17.5F, InverseLerp(170, 420, _kmh)); }

    /// Flat road for a car to come down on that left the ground at `takeOff`. One on nitro flies further, and needs the
    /// start of the next piece too.
    void Landing(float takeOff) {
        const float flight = (Speed + JumpSpeed()) * 2 * JumpSpeed() / PhysicsWorld::Gravity;
        Flat(std::max(takeOff + flight - Seconds(RunUpTime / 3) - Position().x, Seconds(RunUpTime)));
    }

    void Approach(TrackThing::Kind sign, float seconds) {
        Put(sign, {3, 0});
        Flat(Seconds(seconds));
    }

    /// The line's `coins` and `bottles`, along the road drawn since `from`.
    void Pickups(float from) {
        const float length = Position().x - from;
        const int coins = Count("coins", 0, 0, 12);
        const int bottles = Count("bottles", 0, 0, 5);
        const float share = coins > 0 && bottles > 0 ? 0.25F : 0.5F;
        const auto spacing = [&](float wanted, int count) { return std::min(wanted, length * 0.4F / float(count)); };
        if (bottles > 0)
            PutRow(NitroFuel, bottles, from + length * share, spacing(Seconds(0.2F), bottles), PickupHeight);
        if (coins > 0) PutRow(Coin, coins, from + length * (1 - share), spacing(Seconds(0.07F), coins), PickupHeight);
    }

    /// The line's `arc`: coins along the rise of a flight that starts `from` the pen with this velocity.
    void Arc(Vec2 from, Vec2 velocity) {
        constexpr float CoinSeconds = 0.08F;
        for (int i = Count("arc", 0, 0, 8); i > 0; --i) {
            const float t = CoinSeconds * float(i);
            Put(Coin, from + velocity * t + Vec2{0, PickupHeight - PhysicsWorld::Gravity * t * t / 2});
        }
    }

    void JumpHere(float lead) {
        Put(JumpPoint, {-lead, 0});
        Arc({-lead, 0}, {Speed + JumpSpeed() / 2, JumpSpeed()});
    }

    void RampUp() {
        const float height = Option("height", 2.2F, 1.5F, 4);
        const float length = height * Speed / RampThrow;
        Put(Ramp, {}, {length, height});
        Flat(length);
        Arc({0, height}, {Speed, RampThrow});
    }

    void Gap(float width, float down) {
        Put(Hole, {0, -down}, {width, HoleDepth});
        Break(width, down);
    }

    void JumpGap() {
        JumpHere(HoleJumpLead);
        Put(JumpPoint, {-LastJumpLead, 0});
        Gap(std::min(Seconds(Option("width", 0.6F, 0.5F, 1.2F)), WidestHole), 0);
    }

    void Police() {
        Put(Roadblock);
        for (int i = Count("count", 1, 1, 3); i > 0; --i) {
            Flat(PoliceSpacing);
            Put(PoliceCar);
        }
    }

    RoadPlan Finish() {
        const int weight = Count("weight", 1, 0, 100);
        if (!_line.Options.empty()) Fail(fmt::format("{} has no option {}", _line.Kind, _line.Options.begin()->first));
        RoadPlan plan = RoadPen::Finish();
        plan.Weight = weight;
        return plan;
    }

    [[noreturn]] void Fail(const std::string& why) const { throw ContentError(_line.Where, why); }

private:
    /// Options are struck off as they are read.
    TrackLine _line;
    float _kmh;
};

void DrawFlat(Piece& piece) {
    piece.Flat(piece.Seconds(piece.Option("seconds", 2, 0.5F, 20)));
    piece.Pickups(0);
}

/// Waves just gentle enough to keep the wheels on the road. `side` is 1 for hills and -1 for dips.
void DrawWaves(Piece& piece, float side) {
    const float height = piece.Option("height", 3, 1, side > 0 ? 12.F : 6.F);
    const float half = piece.Seconds(Pi * std::sqrt(height / 2 / PhysicsWorld::Gravity) * 1.15F);
    for (int i = piece.Count("count", 1, 1, 5); i > 0; --i) {
        piece.Slope(half, side * height);
        piece.Slope(half, -side * height);
    }
    piece.Pickups(0);
}

void DrawCrest(Piece& piece) {
    const float height = piece.Option("height", 7, 4, 14);
    const float climb = 2 * height / RampThrow;
    piece.Kicker(piece.Seconds(climb), height);
    piece.Pickups(0);
    piece.Arc({}, {piece.Speed, RampThrow});
    piece.Flat(4);
    piece.Slope(piece.Seconds(2.6F), -height);
    piece.Flat(piece.Seconds(RunUpTime));
}

/// A climb to high ground, and one or more cliffs back down.
void DrawDrop(Piece& piece) {
    const float height = piece.Option("height", 6, 3, 14);
    const int cliffs = piece.Count("count", 1, 1, 4);
    piece.Slope(piece.Seconds(std::sqrt(height) * 0.85F), height);
    piece.Flat(piece.Seconds(0.6F));
    piece.Pickups(0);
    for (int i = 0; i < cliffs; ++i) {
        piece.Break(0, height / float(cliffs));
        piece.Flat(piece.Seconds(1.3F));
    }
}

void DrawRamp(Piece& piece) {
    piece.Approach(RampSign, RunUpTime);
    piece.Pickups(0);
    piece.RampUp();
    piece.Flat(piece.Seconds(2));
}

void DrawLeap(Piece& piece) {
    piece.Approach(RampSign, WarningTime);
    piece.Pickups(0);
    piece.RampUp();
    piece.Gap(std::min(piece.Seconds(0.6F), WidestLeap), 0);
    piece.Flat(piece.Seconds(1.6F));
}

void DrawFlyover(Piece& piece) {
    piece.Approach(RampSign, WarningTime);
    piece.Pickups(0);
    piece.RampUp();
    piece.Flat(3);
    piece.Police();
    piece.Flat(piece.Seconds(1.8F));
}

void DrawSpin(Piece& piece) {
    piece.Flat(piece.Seconds(RunUpTime + 0.3F));
    piece.Pickups(0);
    piece.JumpHere(0);
    piece.Landing(piece.Position().x);
}

void DrawHole(Piece& piece) {
    piece.Approach(HoleSign, WarningTime);
    piece.Pickups(0);
    const float edge = piece.Position().x;
    piece.JumpGap();
    piece.Landing(edge - HoleJumpLead);
}

/// A hole on high ground. The far side is level: a car that lands on a downhill tends to come down on its roof.
void DrawChasm(Piece& piece) {
    const float height = piece.Option("height", 6, 3, 12);
    const float slope = piece.Seconds(std::sqrt(height) * 0.9F);
    piece.Slope(slope, height);
    piece.Pickups(0);
    piece.Approach(HoleSign, 1.4F);
    const float edge = piece.Position().x;
    piece.JumpGap();
    piece.Landing(edge - HoleJumpLead);
    piece.Slope(slope, -height);
}

void DrawPolice(Piece& piece) {
    piece.Approach(PoliceSign, WarningTime + 0.3F);
    piece.Pickups(0);
    const float lead = std::min(piece.Seconds(0.6F), LongestPoliceJumpLead);
    const float takeOff = piece.Position().x - lead;
    piece.JumpHere(lead);
    piece.Put(JumpPoint, {-lead / 2, 0});
    piece.Police();
    piece.Landing(takeOff);
}

/// The straight behind the camera lets a car that it stopped get up to speed for whatever comes next.
void DrawCamera(Piece& piece) {
    piece.Approach(CameraSign, WarningTime);
    piece.Put(SpeedCamera);
    const float camera = piece.Position().x;
    piece.Flat(piece.Seconds(2.5F));
    piece.Pickups(camera);
}

const std::map<std::string_view, void (*)(Piece&)> Kinds{
    {"flat", DrawFlat},
    {"hills", [](Piece& piece) { DrawWaves(piece, 1); }},
    {"dips", [](Piece& piece) { DrawWaves(piece, -1); }},
    {"crest", DrawCrest},
    {"drop", DrawDrop},
    {"ramp", DrawRamp},
    {"leap", DrawLeap},
    {"flyover", DrawFlyover},
    {"spin", DrawSpin},
    {"hole", DrawHole},
    {"chasm", DrawChasm},
    {"police", DrawPolice},
    {"camera", DrawCamera},
};

RoadPlan PlanStart(float speed) {
    constexpr float GridLength = 96;
    RoadPen pen;
    pen.Flat(GridLength + speed * RunUpTime);
    return pen.Finish();
}

RoadPlan PlanFinish(float speed) {
    // The fastest car rolls on for this far in the second that stopping takes.
    constexpr float StoppingRoom = 200;
    RoadPen pen;
    pen.Flat(speed * 1.5F);
    pen.Put(FinishLine);
    pen.Flat(StoppingRoom);
    pen.Put(EndOfRoad);
    pen.Flat(StoppingRoom);
    return pen.Finish();
}

}  // namespace

RoadPlan PlanPiece(const TrackLine& line, float pace) {
    Piece piece(line, pace);
    const auto kind = Kinds.find(line.Kind);
    if (kind == Kinds.end()) piece.Fail("there is no piece called " + line.Kind);
    kind->second(piece);
    return piece.Finish();
}

std::vector<RoadPlan> PlanLevel(const TrackFile& track) {
    const float speed = track.Pace / KmhPerMetrePerSecond;
    std::vector<RoadPlan> plans{PlanStart(speed)};
    for (const TrackLine& line : track.Lines) plans.push_back(PlanPiece(line, track.Pace));
    plans.push_back(PlanFinish(speed));
    return plans;
}

}  // namespace velorun
