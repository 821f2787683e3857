#pragma once

#include <chrono>
#include <optional>

#include "platform/http/INetwork.hpp"
#include "platform/system/Endpoint.hpp"
#include "platform/system/HostLookup.hpp"

namespace velorun {

/// Asks the system's routing table, and sends nothing to find out.
class DesktopNetwork final : public INetwork {
public:
    /// Throws `PlatformError` for anything but an http or https address.
    explicit DesktopNetwork(std::string serverUrl);

    const Endpoint& Server() const { return _server; }

    const std::string& ServerUrl() const override { return _serverUrl; }
    bool IsReachable() override;

private:
    std::string _serverUrl;
    Endpoint _server;
    std::optional<HostLookup> _lookup;
    std::chrono::steady_clock::time_point _nextLookup;
};

}  // namespace velorun
