/*
 * Sets up what the platform tests share, built around one scratch folder with a random name.
 * Options describes a game in a subfolder of it, RunningPlatform starts that game and binds its
 * services, and Fetch turns the callback client into a plain call. The server and the platforms
 * made from Options point to the same _clock, so setting it moves time for both.
 */
#pragma once

#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/inject/Container.hpp"
#include "platform/DesktopPlatform.hpp"
#include "platform/http/CurlHttpClient.hpp"
#include "platform/system/Secrets.hpp"
#include "server/Server.hpp"

namespace velorun {

/// The platform of one game, as the game sees it.
struct RunningPlatform {
    explicit RunningPlatform(const PlatformOptions& options) : Platform(options) { Platform.Bind(Services); }

    template <class Service>
    Service& Get() {
        return Services.Resolve<Service>();
    }

    void Frame() {
        Platform.Poll();
        Platform.EndFrame();
    }

    // Declared before Services, so the container is destroyed first, while the platform that
    // filled it still stands.
    DesktopPlatform Platform;
    Container Services;
};

/// A scratch folder, a clock that stands still, and a real server on loopback that serves the folder's "root".
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() {
        _clock.Set(DateTime(2027, 1, 4, 12));
        WriteFile("root/config.json", "{}");
        StartServer();
    }

    ~PlatformFixture() override {
        // The server works in the folder, so it has to end before the folder is removed.
        _server.reset();
        std::filesystem::remove_all(_folder);
    }

    void StartServer() {
        _server.reset();
        _server.emplace(ServerOptions{.Root = _folder / "root", .DataDir = _folder / "server", .Clock = &_clock});
    }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((_folder / name).parent_path());
        std::ofstream(_folder / name, std::ios::binary) << bytes;
    }

    PlatformOptions Options(const std::string& dataDir = "game") const {
        return {.DataDir = _folder / dataDir, .ServerUrl = _server->Url(), .Clock = &_clock, .Scripted = true};
    }

    // Returns once there is an answer, and a failure counts as one, with its reason in Error. The
    // callback writes to a local variable, so the loop must not be left earlier.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        _http.Send(_owner, std::move(request), [&](const HttpResponse& answer) { response = answer; });
        while (!response) _http.Poll();
        return *response;
    }

    // Comes first because the members and the constructor body after it build on this path.
    const std::filesystem::path _folder = std::filesystem::temp_directory_path() / ("velorun-" + RandomHex(16));
    UtcClock _clock;
    std::optional<Server> _server;
    CurlHttpClient _http{std::chrono::seconds(5)};
    Owner _owner;
};

}  // namespace velorun
