#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/rooms/RoomSocket.hpp"
#include "platform/system/Endpoint.hpp"
#include "platform/system/FileDescriptor.hpp"
#include "server/relay/Allowance.hpp"

namespace velorun {

class RelayRoom;

/// Seats players in rooms and passes on what they send, on a thread of its own for as long as it exists.
class Relay {
public:
    /// Null when the UDP port cannot be bound. Port 0 takes any free one.
    static std::unique_ptr<Relay> TryStart(const Endpoint& address, RelayLimits limits = {});

    Relay(RoomSocket socket, RelayLimits limits);

    /// Tells the clients, and returns at once.
    ~Relay();

    int Port() const { return _port; }
    int RoomCount() const { return _roomCount; }

private:
    struct Client {
        in_addr_t Host = 0;
        Allowance Events;
        Allowance Moves;
        std::chrono::steady_clock::time_point JoinBy;
        std::shared_ptr<RelayRoom> Room;
    };

    void Run(const std::stop_token& stop);
    void Handle(const RoomSocket::Event& event);
    void Admit(int peer, std::uint32_t version, in_addr_t host);

    /// Gives the reason to drop the client, if there is one.
    std::optional<DisconnectCause> Obey(int peer, Client& client, const RoomProtocol::Packet& packet);
    bool Seat(int peer, Client& client, RoomProtocol::Join join);
    void DropIdlers();
    void Drop(int peer, DisconnectCause cause);
    void Forget(int peer);

    RoomSocket _socket;
    const RelayLimits _limits;
    const in_addr_t _proxy;
    const int _port;
    std::map<int, Client> _clients;
    std::vector<std::shared_ptr<RelayRoom>> _openRooms;
    std::atomic<int> _roomCount = 0;
    FileDescriptor _wake;
    std::jthread _thread;
};

}  // namespace velorun
