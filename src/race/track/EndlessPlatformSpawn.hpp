#pragma once

#include "race/track/Track.hpp"
#include "race/track/TrackFile.hpp"

namespace velorun {

class ICameraController;

/// A road without end: for each piece that falls behind the view, one drawn by weight is laid at the far end.
///
/// The first line of its file is the piece that the road starts with; the others are drawn from.
class EndlessPlatformSpawn final : public Track {
public:
    explicit EndlessPlatformSpawn(const TrackFile& file);

private:
    void Setup() override;
    void Update() override;

    void AddPiece(const RoadPlan& plan);
    const RoadPlan& Draw() const;

    std::vector<RoadPlan> _plans;
    /// Each plan's index, as many times as its weight.
    std::vector<size_t> _lots;
    std::vector<Road*> _disabledRoads;
    Inject<ICameraController> _cameras;
};

}  // namespace velorun
