#pragma once

#include <mutex>
#include <string_view>

#include "platform/device/UtcClock.hpp"
#include "platform/gameservices/GameServicesApi.hpp"
#include "server/leaderboards/ContentBoards.hpp"
#include "server/leaderboards/Leaderboards.hpp"
#include "server/leaderboards/NewcomerQuota.hpp"
#include "server/web/Answer.hpp"

namespace velorun {

/// Checks and answers the calls of `GameServicesApi`, from any thread. Scores are taken only on the given boards.
class LeaderboardApi {
public:
    /// The clock must outlive the API.
    LeaderboardApi(const std::filesystem::path& file, BoardIds boards, const UtcClock& clock)
        : _leaderboards(file), _boards(std::move(boards)), _clock(clock) {}

    /// `path` is under the base address, and `address` is the caller's.
    Answer Call(std::string_view path, std::string_view body, const std::string& address);

private:
    HttpStatus Run(std::string_view path, const GameServicesApi::Request& request, const std::string& address,
                   GameServicesApi::Reply& reply);
    HttpStatus SignIn(const GameServicesApi::Request& request, const std::string& address);
    HttpStatus Report(const GameServicesApi::Request& request);

    std::mutex _mutex;
    Leaderboards _leaderboards;
    const BoardIds _boards;
    const UtcClock& _clock;
    NewcomerQuota _newcomers;
};

}  // namespace velorun
