/*
 * Counts new players by address, in minutes that start with an address's first newcomer.
 */
#include "server/leaderboards/NewcomerQuota.hpp"

namespace velorun {

bool NewcomerQuota::Admit(const std::string& address, DateTime now) {
    // Expired minutes go first, so that the lookup below starts a new count for their addresses.
    std::erase_if(_minutes, [&](const auto& entry) {
        const DateTime start = entry.second.Start;
        return now < start || now >= start.AddMinutes(1);
    });
    Minute& minute = _minutes.try_emplace(address, Minute{now}).first->second;
    if (minute.Newcomers >= PerMinute) return false;
    ++minute.Newcomers;
    return true;
}

}  // namespace velorun
