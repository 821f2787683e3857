#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/UtcClock.hpp"

namespace velorun {

class LeaderboardApi;
class Relay;
class WebServer;

/// The defaults suit the server inside the game.
struct ServerOptions {
    std::filesystem::path Root;     ///< The folder that is served under /velorun.
    std::filesystem::path DataDir;  ///< Where leaderboards.db is. When empty, the scores are kept in memory only.
    /// The game's configuration, whose levels, events and places name the only boards that take scores. When empty,
    /// that of the content beside the program.
    std::filesystem::path ConfigDir;
    std::string Bind = "127.0.0.1";
    /// The address of a web proxy in front, if any, which names each caller in `X-Real-IP`.
    std::string Proxy;
    int Port = 0;  ///< 0 takes any free one.
    int Workers = 2;

    /// Whether to run the relay too, on the UDP port of the same number.
    bool Rooms = false;

    /// For the `Date` header. Must outlive the server.
    const UtcClock* Clock = &UtcClock::System();
};

/// The game's files, its clock, its leaderboards and its rooms. It serves on threads of its own from the moment that it
/// is made until it is destroyed.
class Server {
public:
    /// Throws `PlatformError` when a folder is unusable or the address is taken.
    explicit Server(const ServerOptions& options);
    ~Server();

    int Port() const;

    /// The base address, such as "http://127.0.0.1:8750/velorun".
    std::string Url() const;

private:
    std::string _host;
    std::unique_ptr<LeaderboardApi> _api;
    std::unique_ptr<WebServer> _web;
    std::unique_ptr<Relay> _relay;
};

}  // namespace velorun
