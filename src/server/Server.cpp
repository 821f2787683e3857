/*
 * Puts the static files, the leaderboards and, when asked for, the rooms' relay behind one address
 * and port number. A GET is answered from the files and a POST by the leaderboards, both with the
 * base path cut off first. The handlers run on the web server's threads, so all that they use is
 * built before it.
 */
#include "server/Server.hpp"

#include <fmt/core.h>

#include "engine/base/Files.hpp"
#include "platform/system/PlatformError.hpp"
#include "server/leaderboards/LeaderboardApi.hpp"
#include "server/relay/Relay.hpp"
#include "server/web/StaticFiles.hpp"
#include "server/web/WebServer.hpp"

namespace velorun {

namespace {

constexpr std::string_view BasePath = "/velorun";

/// A free TCP port may have a UDP twin that is taken.
constexpr int FreePortAttempts = 20;

/// What follows the base path, from its slash on. Empty for a path that is elsewhere.
std::string UnderBase(const std::string& path) {
    // The slash must follow at once: "/velorun/a.png" gives "/a.png", while "/velorunner" and a
    // bare "/velorun" give an empty string.
    const bool isUnder = path.starts_with(BasePath) && path[BasePath.size()] == '/';
    return isUnder ? path.substr(BasePath.size()) : std::string();
}

std::filesystem::path DatabaseFile(const std::filesystem::path& folder) {
    if (folder.empty()) return ":memory:";
    std::error_code reportedOnOpening;
    std::filesystem::create_directories(folder, reportedOnOpening);
    return folder / "leaderboards.db";
}

}  // namespace

Server::Server(const ServerOptions& options) : _host(options.Bind) {
    const auto get = [files = StaticFiles(options.Root)](const std::string& path) {
        const std::string file = UnderBase(path);
        // The base address itself answers, for whoever only wants the date.
        if (path == BasePath || file == "/") return Answer{HttpStatus::Ok, "text/plain", "Velorun\n"};
        return files.Get(file);
    };
    const auto config = options.ConfigDir.empty() ? FindContentFolder() / "config" : options.ConfigDir;
    _api = std::make_unique<LeaderboardApi>(DatabaseFile(options.DataDir), BoardsNamedIn(config), *options.Clock);
    const auto post = [this](const std::string& path, const std::string& body, const std::string& address) {
        return _api->Call(UnderBase(path), body, address);
    };

    // Only port 0 is tried again, as a fixed port would meet the same taken UDP twin each time.
    for (int attempt = 0; attempt < (options.Port == 0 ? FreePortAttempts : 1); ++attempt) {
        // On a retry the new web server is made while the old one still holds its port, so the
        // system picks another.
        _web = std::make_unique<WebServer>(Endpoint{_host, options.Port}, options.Workers, options.Proxy,
                                           *options.Clock, WebServer::Handlers{get, post});
        if (options.Rooms) _relay = Relay::TryStart({_host, Port()}, {.Proxy = options.Proxy});
        if (_relay || !options.Rooms) return;
    }
    throw PlatformError(fmt::format("Cannot open UDP port {} on {} for the rooms.", Port(), _host));
}

Server::~Server() = default;

int Server::Port() const {
    return _web->Port();
}

std::string Server::Url() const {
    // Only an IPv6 address holds a colon, and a URL needs brackets around it to tell its colons
    // from the port's.
    const bool isIpv6 = _host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}{}", isIpv6 ? "[" + _host + "]" : _host, Port(), BasePath);
}

}  // namespace velorun
