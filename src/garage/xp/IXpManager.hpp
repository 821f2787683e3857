#pragma once

#include <vector>

#include "core/preferences/Serialized.hpp"
#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

struct XpData {
    struct LevelData {
        int Level = 0;
        /// The midnight that began the day on which it was reached.
        SerializedDateTime DateTime;

        void Describe(Archive& archive);
    };

    int Level = 1;
    /// Toward the next level.
    int Points = 0;
    /// From level 2 on.
    std::vector<LevelData> Levels;

    void Describe(Archive& archive);
};

/// The player's experience.
class IXpManager {
public:
    virtual ~IXpManager() = default;

    virtual const ReactiveCommand<>& Updated() const = 0;
    /// Fires before the level's reward is granted.
    virtual const ReactiveCommand<>& LevelUp() const = 0;

    virtual int Level() const = 0;
    virtual int Points() const = 0;
    virtual int LevelUpPoints() const = 0;
    /// Above 1 when a level-up is waiting for the next `AddPoints`.
    float Progress() const { return float(Points()) / float(LevelUpPoints()); }
    virtual const std::vector<XpData::LevelData>& Levels() const = 0;

    /// Gains at most one level.
    virtual void AddPoints(int points) = 0;
};

}  // namespace velorun
