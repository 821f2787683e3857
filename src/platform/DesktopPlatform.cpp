/*
 * Builds the desktop versions of the platform's services and offers them to the game through their
 * interfaces. The constructor creates them all in one Services object, and Bind registers them in
 * the container. After that, Poll moves the web requests, rooms and notifications forward, and
 * EndFrame commits preferences and notifications. A scripted run uses the same classes with other
 * settings: waiting times for the web and the relay, and its own clock for web requests.
 */
#include "platform/DesktopPlatform.hpp"

#include <fmt/core.h>

#include "engine/inject/Container.hpp"
#include "platform/analytics/FileAnalytics.hpp"
#include "platform/device/DesktopDevice.hpp"
#include "platform/gameservices/ServerGameServices.hpp"
#include "platform/http/CurlHttpClient.hpp"
#include "platform/http/DesktopNetwork.hpp"
#include "platform/notifications/DesktopNotifications.hpp"
#include "platform/preferences/SqlitePreferenceStore.hpp"
#include "platform/rooms/RelayRoomService.hpp"
#include "platform/system/DataFolder.hpp"
#include "platform/system/Desktop.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

namespace {

using namespace std::chrono_literals;

/// In a scripted run: how long one web request may hold up the frames, and how long the relay may hold up each frame.
/// The second is about one real frame, so with a distant relay the game runs at its true speed.
constexpr auto ScriptedHttpPatience = 5000ms;
constexpr auto ScriptedRelayPatience = 16ms;

// Without a rooms address, the relay is taken to be at the game server's own endpoint. An address
// that can't be parsed throws, and so stops the platform from being constructed.
Endpoint FindRelay(const PlatformOptions& options, const DesktopNetwork& network) {
    if (options.RoomsAddress.empty()) return network.Server();
    if (const auto relay = Endpoint::Parse(options.RoomsAddress)) return *relay;
    throw PlatformError(fmt::format("The rooms address \"{}\" is not HOST:PORT.", options.RoomsAddress));
}

}  // namespace

// Members are built in the order of their declaration, whatever the order of the initializers, and
// destroyed in reverse. That order matters: Rooms needs Network, GameServices needs Http and
// Network, the stored files need Folder, and Notifications and Device need Surroundings.
struct DesktopPlatform::Services {
    // The clock is dereferenced in every run, scripted or not, so options.Clock must not be null.
    explicit Services(const PlatformOptions& options)
        : Network(options.ServerUrl),
          Rooms({FindRelay(options, Network), options.BeforeRoomSearch, options.RelayHostHasLeft,
                 options.Scripted ? ScriptedRelayPatience : 0ms}),
          Folder(options.DataDir),
          Surroundings(!options.Scripted),
          Preferences(Folder.Path() / "preferences.db"),
          Http(options.Scripted ? ScriptedHttpPatience : 0ms, options.Scripted ? options.Clock : nullptr),
          GameServices(Http, Network.ServerUrl(), Folder.Path() / "identity"),
          Analytics(Folder.Path() / "analytics.jsonl", *options.Clock),
          Notifications(Folder.Path() / "notifications.json", *options.Clock, Surroundings),
          Device(Folder.Path(), *options.Clock, Surroundings) {}

    DesktopNetwork Network;
    RelayRoomService Rooms;
    DataFolder Folder;
    Desktop Surroundings;
    SqlitePreferenceStore Preferences;
    CurlHttpClient Http;
    ServerGameServices GameServices;
    FileAnalytics Analytics;
    DesktopNotifications Notifications;
    DesktopDevice Device;
};

DesktopPlatform::DesktopPlatform(const PlatformOptions& options) : _services(std::make_unique<Services>(options)) {}

// Defined here because the unique_ptr needs the complete Services type to delete it.
DesktopPlatform::~DesktopPlatform() = default;

// Folder and Surroundings are left out, as they only serve the other services.
void DesktopPlatform::Bind(Container& container) {
    container.BindInstance<IPreferenceStore>(_services->Preferences);
    container.BindInstance<IHttpClient>(_services->Http);
    container.BindInstance<INetwork>(_services->Network);
    container.BindInstance<IGameServices>(_services->GameServices);
    container.BindInstance<IAnalytics>(_services->Analytics);
    container.BindInstance<INotifications>(_services->Notifications);
    container.BindInstance<IDevice>(_services->Device);
    container.BindInstance<IRoomService>(_services->Rooms);
}

void DesktopPlatform::Poll() {
    _services->Http.Poll();
    _services->Rooms.Poll();
    _services->Notifications.Poll();
}

// Notifications are polled too, but don't count as work in progress.
bool DesktopPlatform::IsBusy() const {
    return _services->Http.IsBusy() || _services->Rooms.IsBusy();
}

// Changes made after this call have to wait for the next commit.
void DesktopPlatform::EndFrame() {
    _services->Preferences.Commit();
    _services->Notifications.Commit();
}

const std::vector<std::string>& DesktopPlatform::WithheldFromDesktop() const {
    return _services->Surroundings.Withheld();
}

}  // namespace velorun
