#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <poll.h>

#include "support/LoopbackSocket.hpp"

namespace velorun {

/// A bad network between one client and a UDP server on loopback. It acts on each packet, both ways, in real time.
class LossyProxy {
public:
    struct Faults {
        std::chrono::milliseconds Delay{100};
        std::chrono::milliseconds Jitter{30};  ///< Up to this much more, so packets overtake each other.
        double Loss = 0.05;
    };

    LossyProxy(int serverPort, Faults faults)
        : _serverPort(serverPort), _faults(faults), _loss(faults.Loss), _thread([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) Pump();
          }) {}

    int Port() const { return _socket.Port(); }
    int LostPackets() const { return _lost; }

    /// From now on nothing gets through, as when a process is killed.
    void Cut() { _loss = 1; }

private:
    using Clock = std::chrono::steady_clock;

    void Pump() {
        pollfd readable{_socket.Get(), POLLIN, 0};
        if (poll(&readable, 1, 1) > 0) Receive();
        while (!_queue.empty() && _queue.begin()->first <= Clock::now()) {
            const auto [port, bytes] = _queue.extract(_queue.begin()).mapped();
            _socket.SendTo(port, bytes);
        }
    }

    void Receive() {
        std::array<char, 4096> bytes{};
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const auto count =
            recvfrom(_socket.Get(), bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
        if (count < 0) return;
        const bool fromServer = ntohs(from.sin_port) == _serverPort;
        if (!fromServer) _clientPort = ntohs(from.sin_port);
        if (std::bernoulli_distribution(_loss)(_random)) {
            ++_lost;
            return;
        }
        const std::chrono::milliseconds jitter(std::uniform_int_distribution<long>(0, _faults.Jitter.count())(_random));
        _queue.emplace(Clock::now() + _faults.Delay + jitter,
                       std::pair(fromServer ? _clientPort : _serverPort, std::string(bytes.data(), count)));
    }

    LoopbackSocket _socket;
    int _serverPort;
    int _clientPort = 0;
    Faults _faults;
    std::atomic<double> _loss;
    std::atomic<int> _lost = 0;
    std::mt19937 _random{1};
    std::multimap<Clock::time_point, std::pair<int, std::string>> _queue;
    std::jthread _thread;
};

}  // namespace velorun
