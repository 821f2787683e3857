#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <netinet/in.h>

namespace velorun {

/// Finds the addresses of a host. A name is looked up on another thread, which nobody ever has to wait for.
class HostLookup {
public:
    HostLookup(const std::string& host, int port);

    /// A numeric address is done at once.
    bool IsDone(std::chrono::milliseconds wait = {}) const;

    /// Empty until done, and when the host is unknown.
    std::vector<sockaddr_storage> Addresses() const;
    std::optional<sockaddr_in> FirstIpv4() const;

private:
    std::shared_future<std::vector<sockaddr_storage>> _result;
};

}  // namespace velorun
