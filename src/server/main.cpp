/*
 * Runs the server as a command-line program until SIGTERM or SIGINT arrives. The options start
 * from defaults other than those inside the game, with a set port, more workers and the rooms, and
 * the command line overrides them. A standard exception on the way is printed to stderr and gives
 * exit code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Files.hpp"
#include "engine/base/Version.hpp"
#include "platform/rooms/RoomProtocol.hpp"
#include "platform/system/DataFolder.hpp"
#include "server/Server.hpp"

using namespace velorun;

namespace {

constexpr int Workers = 32;

void ServeUntilSignalled(ServerOptions options) {
    if (options.Root.empty()) options.Root = FindContentFolder() / "server";
    if (options.DataDir.empty()) options.DataDir = DataFolder::Default() / "server";

    // Blocked before any thread starts, so that only the wait below can receive them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server server(options);
    fmt::print("Serving {} with rooms on UDP port {}\n", server.Url(), server.Port());
    // When the output goes to a file or a pipe, the line would otherwise sit in the buffer while
    // the server runs.
    std::fflush(stdout);
    int received = 0;
    // A signal ends this wait and not the process, so the server's destructor still runs on
    // return.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    ServerOptions options{.Port = RoomProtocol::DefaultPort, .Workers = Workers, .Rooms = true};
    CLI::App app("Velorun's server: its files, clock, leaderboards and two-player rooms.", "velorun-server");
    app.set_version_flag("--version", fmt::format("velorun-server {}", Version()));
    app.add_option("--bind", options.Bind, "The address to listen on")->type_name("ADDRESS")->capture_default_str();
    app.add_option("--port", options.Port, "TCP for the web and UDP for the rooms; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--proxy", options.Proxy, "The address of a web proxy in front, which sets X-Real-IP")
        ->type_name("ADDRESS");
    app.add_option("--data-dir", options.DataDir, "Where the leaderboards are kept")->type_name("DIR");
    app.add_option("--root", options.Root, "The folder to serve under /velorun")->type_name("DIR");
    // The macro returns from `main` itself after a bad option, `--help` or `--version`, so no
    // server starts then.
    CLI11_PARSE(app, argc, argv);
    ServeUntilSignalled(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velorun-server: {}\n", error.what());
    return 1;
}
