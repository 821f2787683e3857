/*
 * Names the hints and keeps the list of those already shown, in a form that an Archive can store.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/Archive.hpp"

namespace velorun {

enum class GameTutorialId {
    ControlsInfo,
    MapInfo,
    TapToAccelerate,
    TapToUseNitro,
    TapToSpin,
    TapToBrake,
    ComingMarker
};

/// The hints that have been shown, in order.
struct GameTutorialRepository {
    std::vector<GameTutorialId> CompletedTutorials;

    bool IsCompleted(GameTutorialId id) const { return std::ranges::count(CompletedTutorials, id) > 0; }
    // Does not look for duplicates. A repeated id would only lengthen the list, since IsCompleted
    // asks for more than zero matches.
    void CompleteTutorial(GameTutorialId id) { CompletedTutorials.push_back(id); }

    void Describe(Archive& archive) { archive("CompletedTutorials", CompletedTutorials); }
};

}  // namespace velorun
