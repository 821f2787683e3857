/*
 * Keeps a road going with a fixed number of pieces. The constructor turns the file's lines into
 * plans and weighted lots, Setup lays the opening pieces, and Update swaps each piece that leaves
 * the view for a drawn one. Retired pieces are kept and used again when their plan comes up.
 */
#include "race/track/EndlessPlatformSpawn.hpp"

#include "engine/util/ArrayExtensions.hpp"
#include "race/camera/CameraUtils.hpp"
#include "race/camera/ICameraController.hpp"
#include "race/track/TrackPieces.hpp"

namespace velorun {
namespace {

constexpr int DefaultPieces = 3;
constexpr int DrawnPieces = 10;
constexpr float ViewMargin = 1;

}  // namespace

EndlessPlatformSpawn::EndlessPlatformSpawn(const TrackFile& file) {
    for (const TrackLine& line : file.Lines) {
        _plans.push_back(PlanPiece(line, file.Pace));
        // Weights of 2 and 1 on the second and third lines give the lots 1, 1, 2. The opening
        // piece, index 0, is never among them.
        if (_plans.size() > 1) _lots.insert(_lots.end(), size_t(_plans.back().Weight), _plans.size() - 1);
    }
    if (_lots.empty()) throw ContentError("an endless road", "has no piece to draw");
}

void EndlessPlatformSpawn::Setup() {
    for (int i = 0; i < DefaultPieces; ++i) AddPiece(_plans.front());
    for (int i = 0; i < DrawnPieces; ++i) AddPiece(Draw());
}

void EndlessPlatformSpawn::Update() {
    while (CameraUtils::RightEdgeOut(*_roads.front(), _cameras->Camera(), ViewMargin)) {
        _roads.front()->SetActive(false);
        _disabledRoads.push_back(_roads.front());
        _roads.pop_front();
        AddPiece(Draw());
    }
}

const RoadPlan& EndlessPlatformSpawn::Draw() const {
    return _plans[ArrayExtensions::RandomElement(_lots)];
}

void EndlessPlatformSpawn::AddPiece(const RoadPlan& plan) {
    // Plans are compared by address, so _plans must not grow or be reordered once roads exist.
    const auto spare = std::ranges::find_if(_disabledRoads, [&](const Road* road) { return &road->Plan() == &plan; });
    if (spare == _disabledRoads.end()) return Append(Road::Create(plan, GetNode()));
    Append(**spare);
    (*spare)->SetActive(true);
    // Erased last, because the iterator is still read above.
    _disabledRoads.erase(spare);
}

}  // namespace velorun
