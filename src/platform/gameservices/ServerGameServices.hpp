/*
 * Keeps the player's identity, the sign-in state and the name last sent, which the calls to the
 * server share.
 */
#pragma once

#include <filesystem>

#include "platform/gameservices/GameServicesApi.hpp"
#include "platform/gameservices/PlayerIdentity.hpp"

namespace velorun {

class IHttpClient;

/// Sign-in and leaderboards, as a client of `velorun-server`.
class ServerGameServices final : public IGameServices {
public:
    ServerGameServices(IHttpClient& http, std::string serverUrl, std::filesystem::path identityFile);

    void Authenticate(Owner& owner, std::function<void(bool succeeded)> done) override;
    bool IsAuthenticated() const override { return _authenticated; }
    // The id stays hidden until the server has accepted it, even though it is already loaded.
    std::string UserId() const override { return _authenticated ? _identity.Id : std::string(); }
    void SetUserName(const std::string& name) override;
    void ReportScore(Owner& owner, std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool succeeded)> done) override;
    void LoadScores(Owner& owner, const std::string& leaderboardId, Loaded<LeaderboardScore> done) override;
    void LoadUsers(Owner& owner, const std::vector<std::string>& ids, Loaded<UserProfile> done) override;
    void LoadLeaderboards(Owner& owner, Loaded<LeaderboardSummary> done) override;

private:
    using Answered = std::function<void(const GameServicesApi::Reply&)>;

    /// Any failure is answered with an empty reply.
    void Call(Owner& owner, const char* path, const GameServicesApi::Request& request, Answered done);
    // Serves both the first sign-in and later changes of name, since each request carries the
    // current name.
    void SignIn(Owner& owner, Answered done);
    void SendName();

    IHttpClient& _http;
    std::string _serverUrl;
    std::filesystem::path _identityFile;
    // Empty until the first `Authenticate`, and still empty after it if no identity could be
    // stored; the next `Authenticate` then tries again.
    PlayerIdentity _identity;
    bool _authenticated = false;
    std::string _name;
    std::string _sentName;
    bool _sendingName = false;
    // Owns the requests that the service makes for itself. As the last member it is destroyed
    // first, while the fields that their callbacks use still exist.
    Owner _ownCalls;
};

}  // namespace velorun
