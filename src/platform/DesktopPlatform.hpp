#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/UtcClock.hpp"
#include "platform/rooms/RoomTypes.hpp"

namespace velorun {

class Container;

struct PlatformOptions {
    /// Normally `DataFolder::Default()`.
    std::filesystem::path DataDir;

    /// The base address, such as "http://127.0.0.1:8750/velorun".
    std::string ServerUrl;

    /// The relay, as "HOST:PORT". When empty, it is the host and port of `ServerUrl`.
    std::string RoomsAddress;

    /// Called at the start of each search for a room, and when the link to the relay ends. See `LocalRelay`.
    std::function<void()> BeforeRoomSearch;
    std::function<bool(DisconnectCause)> RelayHostHasLeft;

    /// Must outlive the platform.
    const UtcClock* Clock = &UtcClock::System();

    /// For the driver and the tests, whose frames go by far faster than real ones. `Poll` then waits a bounded time for
    /// the network, so that answers come on the same frame in every run, and nothing reaches the desktop.
    bool Scripted = false;
};

/// Every outside service, in its desktop form.
class DesktopPlatform {
public:
    /// Throws `PlatformError` when the data folder is unusable or another game has it, or an address is malformed.
    explicit DesktopPlatform(const PlatformOptions& options);
    ~DesktopPlatform();

    /// Binds `IPreferenceStore`, `IHttpClient`, `INetwork`, `IGameServices`, `IAnalytics`, `INotifications`, `IDevice`
    /// and `IRoomService`. The platform must outlive the container.
    void Bind(Container& container);

    /// At the start of each frame: calls back for what has come in.
    void Poll();
    /// Whether something is under way that `Poll` should look at on every frame.
    bool IsBusy() const;

    /// At the end of each frame: commits what it has saved.
    void EndFrame();

    /// What a scripted run would have asked of the desktop: "open URL", "copy TEXT" or "notify TITLE: BODY".
    const std::vector<std::string>& WithheldFromDesktop() const;

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

}  // namespace velorun
