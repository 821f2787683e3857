/*
 * Turns each game service into a JSON POST through `Call`, which hands every outcome on as a
 * `Reply`, empty on failure. `Authenticate` loads the identity that the other calls send, so
 * before it has run they go out with an empty id. Signing in also carries the player's name, and
 * `SendName` repeats it whenever the name has changed since.
 */
#include "platform/gameservices/ServerGameServices.hpp"

#include <algorithm>

#include "engine/base/Log.hpp"
#include "engine/data/Archive.hpp"
#include "platform/http/IHttpClient.hpp"
#include "platform/system/Text.hpp"

namespace velorun {

namespace Api = GameServicesApi;

namespace {

constexpr std::size_t MaxReplyBytes = 1 << 20;

// A failed request and a body that does not parse both end as a default reply, with `Ok` false and
// empty lists, so callers need no error path of their own.
Api::Reply ReadReply(const char* path, const HttpResponse& response) {
    try {
        if (response.Succeeded()) return FromJson<Api::Reply>(response.Body, path);
        Log::Info("{} failed: {}", path, response.Error);
    } catch (const ContentError& error) {
        Log::Info("{}", error.what());
    }
    return {};
}

}  // namespace

ServerGameServices::ServerGameServices(IHttpClient& http, std::string serverUrl, std::filesystem::path identityFile)
    : _http(http), _serverUrl(std::move(serverUrl)), _identityFile(std::move(identityFile)) {}

void ServerGameServices::Authenticate(Owner& owner, std::function<void(bool)> done) {
    if (_identity.Id.empty()) _identity = PlayerIdentity::LoadOrMake(_identityFile);
    SignIn(owner, [this, done = std::move(done)](const Api::Reply& reply) {
        _authenticated = reply.Ok;
        // Catches a name that was set while the sign-in was under way. After a failed sign-in it
        // does nothing.
        SendName();
        if (done) done(reply.Ok);
    });
}

void ServerGameServices::SetUserName(const std::string& name) {
    _name = CleanName(name, Api::MaxNameBytes);
    SendName();
}

void ServerGameServices::SendName() {
    // One at a time, so that an older name cannot overtake a newer one.
    if (!_authenticated || _sendingName || _name == _sentName) return;
    _sendingName = true;
    SignIn(_ownCalls, [this](const Api::Reply&) {
        _sendingName = false;
        // If "Ann" was sent and "Bob" was set meanwhile, this sends "Bob"; on the next answer the
        // names match and the chain stops.
        SendName();
    });
}

void ServerGameServices::SignIn(Owner& owner, Answered done) {
    // Noted when sending, not when answered, so that a failed request is not repeated at once by
    // `SendName`.
    _sentName = _name;
    Call(owner, Api::SignIn, {.Id = _identity.Id, .Secret = _identity.Secret, .Name = _name}, std::move(done));
}

void ServerGameServices::ReportScore(Owner& owner, std::int64_t score, const std::string& leaderboardId,
                                     std::function<void(bool)> done) {
    const Api::Request request{
        .Id = _identity.Id, .Secret = _identity.Secret, .Leaderboard = leaderboardId, .Value = score};
    Call(owner, Api::Report, request, [done = std::move(done)](const Api::Reply& reply) {
        if (done) done(reply.Ok);
    });
}

void ServerGameServices::LoadScores(Owner& owner, const std::string& leaderboardId, Loaded<LeaderboardScore> done) {
    Call(owner, Api::Scores, {.Id = _identity.Id, .Leaderboard = leaderboardId},
         [done = std::move(done)](const Api::Reply& reply) { done(reply.Scores); });
}

void ServerGameServices::LoadUsers(Owner& owner, const std::vector<std::string>& ids, Loaded<UserProfile> done) {
    Api::Request request{.Users = ids};
    // Of 150 ids only the first 100 are asked for, and the rest are simply absent from the answer.
    request.Users.resize(std::min(ids.size(), Api::MaxUsers));
    Call(owner, Api::Users, request, [done = std::move(done)](const Api::Reply& reply) { done(reply.Users); });
}

void ServerGameServices::LoadLeaderboards(Owner& owner, Loaded<LeaderboardSummary> done) {
    Call(owner, Api::Leaderboards, {.Id = _identity.Id},
         [done = std::move(done)](const Api::Reply& reply) { done(reply.Leaderboards); });
}

void ServerGameServices::Call(Owner& owner, const char* path, const Api::Request& request, Answered done) {
    HttpRequest post{.Url = _serverUrl + path,
                     .Headers = {{"Content-Type", "application/json"}},
                     .Body = ToJson(request),
                     .MaxBytes = MaxReplyBytes};
    // `path` is kept as a bare pointer until the answer comes, so it must be one of the constants
    // or something else that lives as long.
    _http.Send(owner, std::move(post),
               [path, done = std::move(done)](const HttpResponse& response) { done(ReadReply(path, response)); });
}

}  // namespace velorun
