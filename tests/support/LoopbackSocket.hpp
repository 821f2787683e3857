/*
 * Binds sockets to free ports on this machine, for tests that speak to a server or play its
 * clients. Hosts and ports are passed in host byte order, and LoopbackAddress converts them.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <arpa/inet.h>

#include "platform/system/FileDescriptor.hpp"

namespace velorun {

/// Every address from 127.0.0.1 to 127.255.255.254 is this machine, so a test can play clients from another address.
constexpr in_addr_t Loopback = INADDR_LOOPBACK;
constexpr in_addr_t NeighbourLoopback = INADDR_LOOPBACK + 1;

inline sockaddr_in LoopbackAddress(int port, in_addr_t host = Loopback) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(host)}};
}

/// A socket on a free loopback port.
class LoopbackSocket {
public:
    explicit LoopbackSocket(int type = SOCK_DGRAM, in_addr_t host = Loopback)
        : _socket(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
        sockaddr_in address = LoopbackAddress(0, host);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system choose, and getsockname then writes the chosen port into the same
        // address. The socket is only bound: a stream socket must still listen or connect.
        if (bind(Get(), generic, size) != 0 || getsockname(Get(), generic, &size) != 0) {
            throw std::runtime_error("no free loopback port");
        }
        _port = ntohs(address.sin_port);
    }

    int Get() const { return _socket.Get(); }
    int Port() const { return _port; }

    void SendTo(int port, const std::string& bytes) const {
        const sockaddr_in address = LoopbackAddress(port);
        sendto(Get(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

private:
    FileDescriptor _socket;
    int _port = 0;
};

}  // namespace velorun
