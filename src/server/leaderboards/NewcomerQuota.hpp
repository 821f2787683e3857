#pragma once

#include <map>
#include <string>

#include "engine/time/DateTime.hpp"

namespace velorun {

/// How many new players one address may register in a minute, so that no script can grow the leaderboards without end.
/// For one thread at a time.
class NewcomerQuota {
public:
    static constexpr int PerMinute = 10;

    /// Counts one more from the address. False, counting nothing, when it has had its share this minute. A clock that
    /// goes back starts a new minute.
    bool Admit(const std::string& address, DateTime now);

private:
    struct Minute {
        DateTime Start;
        int Newcomers = 0;
    };

    std::map<std::string, Minute> _minutes;  ///< By address, those of the last minute.
};

}  // namespace velorun
