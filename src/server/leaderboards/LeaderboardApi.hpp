#pragma once

#include <mutex>
#include <string_view>

#include "platform/gameservices/GameServicesApi.hpp"
#include "server/leaderboards/Leaderboards.hpp"
#include "server/web/Answer.hpp"

namespace velorun {

/// Checks and answers the calls of `GameServicesApi`, from any thread.
class LeaderboardApi {
public:
    explicit LeaderboardApi(const std::filesystem::path& file) : _leaderboards(file) {}

    /// `path` is under the base address.
    Answer Call(std::string_view path, std::string_view body);

private:
    HttpStatus Run(std::string_view path, const GameServicesApi::Request& request, GameServicesApi::Reply& reply);
    HttpStatus SignIn(const GameServicesApi::Request& request);
    HttpStatus Report(const GameServicesApi::Request& request);

    std::mutex _mutex;
    Leaderboards _leaderboards;
};

}  // namespace velorun
