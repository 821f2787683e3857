#pragma once

#include "platform/gameservices/IGameServices.hpp"

/// The calls behind `IGameServices`: each is a POST of a `Request` as JSON, answered with a `Reply`.
namespace velorun::GameServicesApi {

// Under the base address.
constexpr const char* SignIn = "/api/sign-in";
constexpr const char* Report = "/api/report";
constexpr const char* Scores = "/api/scores";
constexpr const char* Users = "/api/users";
constexpr const char* Leaderboards = "/api/leaderboards";

constexpr std::size_t IdDigits = 32;
constexpr std::size_t SecretDigits = 64;
constexpr std::size_t MaxNameBytes = 64;
constexpr std::size_t MaxUsers = 100;

/// Each call reads the fields that it needs.
struct Request {
    std::string Id;
    std::string Secret;  ///< Only for the calls that change something.
    std::string Name;
    std::string Leaderboard;
    std::int64_t Value = 0;
    std::vector<std::string> Users;

    void Describe(Archive& archive);
};

/// Each call fills the list that it is named after, if any.
struct Reply {
    bool Ok = false;  ///< Tells our server from one that answers everything with some page.
    std::vector<LeaderboardScore> Scores;
    std::vector<UserProfile> Users;
    std::vector<LeaderboardSummary> Leaderboards;

    void Describe(Archive& archive);
};

}  // namespace velorun::GameServicesApi
