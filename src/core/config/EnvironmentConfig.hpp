/*
 * Reads one racing place from configuration, with only its name required. That name does double
 * duty: levels are matched to a place by it, and the race scene's name is built from it.
 */
#pragma once

#include <string>

#include "engine/data/Archive.hpp"

namespace velorun {

/// A place to race in, under the label "environments".
struct EnvironmentConfig {
    std::string Name;
    std::string Thumbnail;
    std::string EndlessLeaderboardId;
    std::string EndlessLeaderboardIdAndroid;

    const std::string& CurrentEndlessLeaderboardId() const { return EndlessLeaderboardIdAndroid; }

    void Describe(Archive& archive) {
        archive.Required("Name", Name);
        archive("Thumbnail", Thumbnail);
        archive("EndlessLeaderboardId", EndlessLeaderboardId);
        archive("EndlessLeaderboardIdAndroid", EndlessLeaderboardIdAndroid);
    }
};

}  // namespace velorun
