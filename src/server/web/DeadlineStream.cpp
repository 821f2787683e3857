/*
 * Reads and writes one socket for the HTTP library, with every wait cut to the time left before
 * the deadline. Reads go through a small buffer: `_start` and `_end` mark what is still unread in
 * it, and the socket is asked for more only when they meet. What arrives is taken off the byte
 * allowance.
 */
#include "server/web/DeadlineStream.hpp"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <poll.h>

namespace velorun {

namespace {

using std::chrono::milliseconds;

/// The address as text, and the port; an empty address when there is none.
std::pair<std::string, int> Describe(const sockaddr_storage& socket) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (socket.ss_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6&>(socket);
        inet_ntop(AF_INET6, &address.sin6_addr, text.data(), text.size());
        return {text.data(), ntohs(address.sin6_port)};
    }
    if (socket.ss_family == AF_INET) {
        const auto& address = reinterpret_cast<const sockaddr_in&>(socket);
        inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
        return {text.data(), ntohs(address.sin_port)};
    }
    return {};
}

template <class Name>
std::pair<std::string, int> Describe(int socket, Name name) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    // `name` is `getpeername` or `getsockname`; when it fails, the address is empty and the port
    // 0.
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    return Describe(address);
}

}  // namespace

DeadlineStream::DeadlineStream(int socket, milliseconds pause, Clock::time_point deadline, std::size_t mostBytes)
    : _socket(socket), _pause(pause), _deadline(deadline), _bytesLeft(mostBytes) {
    // Taken once, now, because the peer can no longer be asked for after it disconnects.
    std::tie(_peerAddress, _peerPort) = Describe(socket, getpeername);
}

bool DeadlineStream::AwaitRequest(milliseconds limit) const {
    // Bytes already in the buffer count as readable without a poll, even past the deadline.
    return _start < _end || Await(POLLIN, limit);
}

bool DeadlineStream::is_readable() const {
    return AwaitRequest(_pause);
}

bool DeadlineStream::is_writable() const {
    return Await(POLLOUT, _pause);
}

ssize_t DeadlineStream::read(char* bytes, std::size_t size) {
    if (_start == _end) {
        if (_bytesLeft == 0 || !is_readable()) return -1;
        // Asking for no more than `_bytesLeft` keeps the unsigned subtraction below from wrapping:
        // with 1000 left, at most 1000 come in, and the next refill gives -1. A closed connection
        // gives 0.
        const ssize_t received = recv(_socket, _buffer.data(), std::min(_buffer.size(), _bytesLeft), 0);
        if (received <= 0) return received;
        _start = 0;
        _end = static_cast<std::size_t>(received);
        _bytesLeft -= _end;
    }
    const std::size_t taken = std::min(size, _end - _start);
    std::memcpy(bytes, _buffer.data() + _start, taken);
    _start += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t DeadlineStream::write(const char* bytes, std::size_t size) {
    // Without `MSG_NOSIGNAL`, writing to a closed connection could end the whole process with
    // SIGPIPE. One call may send less than `size`.
    return is_writable() ? send(_socket, bytes, size, MSG_NOSIGNAL) : -1;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = _peerAddress;
    port = _peerPort;
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    std::tie(ip, port) = Describe(_socket, getsockname);
}

bool DeadlineStream::Await(short events, milliseconds limit) const {
    // The cast rounds down, so less than a millisecond counts as none. With a limit of 5000 ms and
    // 1200 left, the poll lasts at most 1200.
    const auto left = std::chrono::duration_cast<milliseconds>(_deadline - Clock::now());
    if (left <= milliseconds::zero()) return false;
    pollfd watched{_socket, events, 0};
    return poll(&watched, 1, static_cast<int>(std::min(limit, left).count())) == 1 && (watched.revents & events) != 0;
}

}  // namespace velorun
