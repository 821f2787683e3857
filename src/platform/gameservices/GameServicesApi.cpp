/*
 * Names the JSON fields of the messages exchanged with the leaderboard server. The client writes a
 * `Request` and reads a `Reply` through these same methods, so the quoted names are the wire
 * format, and changing one cuts off a peer that still uses the old name.
 */
#include "platform/gameservices/GameServicesApi.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

void LeaderboardScore::Describe(Archive& archive) {
    archive("LeaderboardId", LeaderboardId);
    archive("Rank", Rank);
    archive("UserId", UserId);
    archive("UserName", UserName);
    archive("Value", Value);
    archive("FormattedValue", FormattedValue);
}

void UserProfile::Describe(Archive& archive) {
    archive("Id", Id);
    archive("UserName", UserName);
}

// `Best` and `Own` are whole scores, nested under their names.
void LeaderboardSummary::Describe(Archive& archive) {
    archive("Id", Id);
    archive("Players", Players);
    archive("Best", Best);
    archive("Own", Own);
}

void GameServicesApi::Request::Describe(Archive& archive) {
    archive("Id", Id);
    archive("Secret", Secret);
    archive("Name", Name);
    archive("Leaderboard", Leaderboard);
    archive("Value", Value);
    archive("Users", Users);
}

void GameServicesApi::Reply::Describe(Archive& archive) {
    archive("Ok", Ok);
    archive("Scores", Scores);
    archive("Users", Users);
    archive("Leaderboards", Leaderboards);
}

}  // namespace velorun
