#pragma once

#include <array>
#include <chrono>
#include <string>

#include <httplib.h>

namespace velorun {

/// One connection to the web server, which may pause for a while but must be done by its deadline, and may send no
/// more than its share of bytes: otherwise a client that sent a byte now and then would hold its worker for ever, and
/// one that sent header after header would fill the server's memory.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    DeadlineStream(int socket, std::chrono::milliseconds pause, Clock::time_point deadline, std::size_t mostBytes);

    /// Empty when the client has gone already.
    const std::string& PeerAddress() const { return _peerAddress; }

    /// False when nothing comes in this time.
    bool AwaitRequest(std::chrono::milliseconds limit) const;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return _socket; }

private:
    /// Waits up to `limit`, and never past the deadline.
    bool Await(short events, std::chrono::milliseconds limit) const;

    int _socket;
    std::chrono::milliseconds _pause;
    Clock::time_point _deadline;
    std::size_t _bytesLeft;
    std::string _peerAddress;
    int _peerPort = 0;
    std::array<char, 4096> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
};

}  // namespace velorun
