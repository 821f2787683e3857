#include "platform/http/DesktopNetwork.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "platform/system/FileDescriptor.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

namespace {

constexpr std::chrono::seconds LookupInterval{2};

/// Connecting a datagram socket only chooses a route.
bool HasRoute(const HostLookup& host) {
    return std::ranges::any_of(host.Addresses(), [](const sockaddr_storage& address) {
        const FileDescriptor probe(socket(address.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        return probe.IsOpen() && connect(probe.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    });
}

/// These addresses are reserved for documentation, so only a default route leads to them.
bool HasDefaultRoute(int port) {
    return HasRoute({"192.0.2.1", port}) || HasRoute({"2001:db8::1", port});
}

}  // namespace

DesktopNetwork::DesktopNetwork(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {
    while (_serverUrl.ends_with('/')) _serverUrl.pop_back();
    const auto server = Endpoint::FromUrl(_serverUrl);
    if (!server) throw PlatformError(fmt::format("The server \"{}\" is not an http or https address.", _serverUrl));
    _server = *server;
}

bool DesktopNetwork::IsReachable() {
    if (_server.IsLoopback()) return true;

    const auto now = std::chrono::steady_clock::now();
    if (!_lookup || (_lookup->IsDone() && _lookup->Addresses().empty() && now >= _nextLookup)) {
        _lookup.emplace(_server.Host, _server.Port);
        _nextLookup = now + LookupInterval;
    }
    // Until the name is known, the best guess is that it lies out on the internet.
    return _lookup->Addresses().empty() ? HasDefaultRoute(_server.Port) : HasRoute(*_lookup);
}

}  // namespace velorun
