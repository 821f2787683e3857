// Tracks, the endless road, and what the camera shows of them.

#include <fmt/format.h>

#include "engine/render/world/Camera.hpp"
#include "engine/render/world/SpriteRenderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "race/RaceFixture.hpp"
#include "race/camera/ICameraController.hpp"
#include "race/track/MapMarker.hpp"
#include "race/track/Track.hpp"
#include "race/track/TrackPieces.hpp"

namespace velorun {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Has no pace line, and a track is refused without one, so the test that makes a second level of
// it puts a pace in front.
constexpr const char* EveryPiece =
    "flat seconds=3\nhills count=2\ndips\ncrest\ndrop height=9 count=3\nramp\nleap\nflyover count=3\nspin\n"
    "hole width=1.2\nchasm height=12\npolice count=3\ncamera\nhole\n";

class TrackTest : public RaceFixture {
protected:
    static Node& Root() { return *Autopilot::RaceScene()->Root; }
    Rect View() const { return Get<ICameraController>().Camera().ViewRect(); }

    /// Whether the pictures of a sorting order reach across the view without a gap.
    bool SpansTheView(int order) const {
        // Walks the pictures from left to right and pushes the covered edge along while each next
        // one starts at or before it. In a view from 0 to 10, pieces -1 to 4, 3 to 7 and 8 to 12
        // take the edge to 4, then 7; the third starts past 7 and is skipped, so the result is
        // false. Without the sort a piece met too early would be skipped for good.
        std::vector<Rect> pieces;
        for (const auto* sprite : Root().GetAllInChildren<SpriteRenderer>()) {
            if (sprite->IsRunning() && sprite->Sprite && sprite->SortingOrder == order)
                pieces.push_back(sprite->WorldBounds());
        }
        std::ranges::sort(pieces, {}, [](const Rect& piece) { return piece.min.x; });
        float covered = View().min.x;
        for (const Rect& piece : pieces) {
            if (piece.min.x <= covered) covered = std::max(covered, piece.max.x);
        }
        return covered >= View().max.x;
    }
};

TEST(TrackFileTest, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[]{
        {"flat", "a.track: needs a pace"},
        {"pace 200\n\n# a note\nloop", "a.track:4: there is no piece called loop"},
        {"pace 200\nhole hight=3", "a.track:2: hole has no option hight"},
        {"pace 200\nhills count=0", "a.track:2: count must be from 1 to 5"},
        {"pace 200\nflat seconds=nan", "a.track:2: seconds must be from"},
        {"pace 200\nflat seconds=2s", "a.track:2: \"2s\" is not a number"},
        {"pace 200\nflat 2", "a.track:2: write \"2\" as name=number"}};
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { PlanLevel(TrackFile::Parse(text, "a.track")); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(TrackTest, EveryPieceCanBeDrivenWithTheCarInView) {
    Launch(EveryPiece);
    OverrideContent("tracks/Miami City/Miami City Level 2.track", fmt::format("pace 390\n{}", EveryPiece));
    Get<ISettingsManager>().CameraDistance().Set(Get<ISettingsManager>().MinCameraDistance());
    Drive().Resize({1024, 768});

    for (const auto& [level, car] : {std::pair{LevelName, CarId::Camry}, {"Miami City Level 2", CarId::Tuatra}}) {
        SCOPED_TRACE(level);
        Race(level, car);
        Autopilot autopilot(Drive());
        while (!autopilot.Drive(0.1)) {
            // Checked after every tenth of a second, with a margin of 2.5 inside the edges of the
            // view, so a car that leaves the picture only for a while is caught too.
            ASSERT_TRUE(View().Expanded(-2.5F).Contains(Player().GetNode().WorldPosition()))
                << Player().Meters() << " m";
        }
        // The loop ends when the autopilot is done, which alone does not prove that the car got to
        // the finish.
        EXPECT_TRUE(Player().IsFinished()) << Player().Meters() << " m";
    }
}

TEST_F(TrackTest, TheSceneryHasNoEdgeAtAnyDistanceOrShape) {
    Launch();
    auto& settings = Get<ISettingsManager>();
    for (const char* place : {"Miami City", "Umbrel City"}) {
        Race(place, CarId::Tuatra);
        // Pairs the narrow window with the shortest camera distance and the wide one with the
        // longest, to try both extremes.
        for (const auto& [window, distance] : {std::pair{Vec2{1024, 768}, settings.MinCameraDistance()},
                                               {Vec2{2560, 1080}, settings.MaxCameraDistance()}}) {
            Drive().Resize(window);
            settings.CameraDistance().Set(distance);
            for (int look = 0; look < 20; ++look) {
                // The first look comes after a single frame, when the scenery has had the least
                // time to follow the new window and distance. The other 19 are a quarter of a
                // second apart.
                Autopilot(Drive()).Drive(look == 0 ? Driver::FrameSeconds : 0.25);
                for (const int order : {-50, -30, -29, -28, -27}) ASSERT_TRUE(SpansTheView(order)) << place << order;
            }
        }
    }
}

TEST_F(TrackTest, TheEndlessRoadRecyclesItsPiecesAndJoinsThemExactly) {
    OverrideContent("tracks/Miami City/Miami City Endless Roads.track",
                    "pace 260\nflat\nflat seconds=0.5 bottles=1 weight=3\nramp\nhole weight=0");
    Launch();
    Race("Miami City", CarId::Tuatra);
    Track& track = *Root().Find("track")->Get<Track>();
    ASSERT_TRUE(Drive().WaitFor([&] { return Player().Meters() > 5000; }, 90));

    const auto& roads = track.Roads();
    ASSERT_EQ(roads.size(), 13U);
    EXPECT_LT(roads.front()->Left(), View().min.x);
    // Compared without a tolerance: a left edge must be the very sum of the previous edge and
    // length, or small errors would add up along the road.
    for (size_t i = 1; i < roads.size(); ++i)
        EXPECT_EQ(roads[i]->Left(), roads[i - 1]->Left() + roads[i - 1]->Plan().Length);
    // After 5000 m, pieces that had been passed but not removed would push the number of children
    // over this bound.
    EXPECT_LE(track.GetNode().ChildCount(), 3U + 13 + 13);
    EXPECT_THAT(Get<MapMarkers>().All, testing::IsEmpty()) << "a piece of weight 0 is never drawn";
}

}  // namespace
}  // namespace velorun
