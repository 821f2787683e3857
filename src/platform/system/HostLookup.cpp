/*
 * Turns a host and port into socket addresses through getaddrinfo and hands them over in a shared
 * future. The constructor first tries the host as a numeric address, which needs no name lookup,
 * and otherwise leaves the work to a detached thread. Addresses and FirstIpv4 poll the future
 * without waiting, so they give an empty answer until the result is in.
 */
#include "platform/system/HostLookup.hpp"

#include <cstring>
#include <thread>

#include <netdb.h>

namespace velorun {

namespace {

std::vector<sockaddr_storage> Resolve(const std::string& host, int port, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) return {};
    std::vector<sockaddr_storage> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        // Copied out, because the list is freed below.
        std::memcpy(&addresses.emplace_back(), entry->ai_addr, entry->ai_addrlen);
    }
    freeaddrinfo(first);
    return addresses;
}

}  // namespace

HostLookup::HostLookup(const std::string& host, int port) {
    std::promise<std::vector<sockaddr_storage>> promise;
    _result = promise.get_future();
    if (auto numeric = Resolve(host, port, AI_NUMERICHOST); !numeric.empty()) {
        promise.set_value(std::move(numeric));
        return;
    }
    // The thread owns its copies and the promise and touches no member, so it may outlive this
    // object.
    std::thread([host, port, promise = std::move(promise)]() mutable {
        promise.set_value(Resolve(host, port, 0));
    }).detach();
}

bool HostLookup::IsDone(std::chrono::milliseconds wait) const {
    return _result.wait_for(wait) == std::future_status::ready;
}

std::vector<sockaddr_storage> HostLookup::Addresses() const {
    return IsDone() ? _result.get() : std::vector<sockaddr_storage>();
}

std::optional<sockaddr_in> HostLookup::FirstIpv4() const {
    for (const sockaddr_storage& address : Addresses()) {
        if (address.ss_family != AF_INET) continue;
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, &address, sizeof ipv4);
        return ipv4;
    }
    return std::nullopt;
}

}  // namespace velorun
