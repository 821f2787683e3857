/*
 * Relays bytes between game and server on one background thread, which accepts connections and
 * polls each link about every millisecond without blocking. The mood decides at each poll whether
 * a link is held, given a bad answer or passed through.
 */
#include "long/FickleWire.hpp"

#include <array>
#include <optional>
#include <tuple>

namespace velorun {

namespace {

/// Empty when nothing has come yet, and nothing once the other side has hung up.
std::optional<std::string> Receive(int socket) {
    std::array<char, 1 << 16> bytes{};
    const auto count = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    // EAGAIN only means that nothing has come yet; its count of -1 becomes 0 below and gives an
    // empty string.
    if (count == 0 || (count < 0 && errno != EAGAIN)) return std::nullopt;
    return std::string(bytes.data(), size_t(std::max<ssize_t>(count, 0)));
}

void Send(int socket, std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a side that has hung up could kill the process with
    // SIGPIPE.
    if (!bytes.empty()) send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string_view BadAnswer(FickleWire::Mood mood) {
    using enum FickleWire::Mood;
    // Promises 5000 bytes and sends nine, after which Serve ends the link.
    if (mood == Dropping) return "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n{\"Texts\":";
    if (mood == Babbling) return "\xff\xfe\x01 \r\n\x80\x80\r\n\r\n";
    return "HTTP/1.1 200 OK\r\nDate: soon\r\nConnection: close\r\n\r\n<html>Please sign in</html>";
}

}  // namespace

FickleWire::FickleWire(int serverPort, Mood mood) : _serverPort(serverPort), _mood(mood) {
    listen(_listener.Get(), SOMAXCONN);
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void FickleWire::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (const int client = accept(_listener.Get(), nullptr, nullptr); client >= 0) {
            ++_calls;
            _links.emplace_back(client);
        }
        std::erase_if(_links, [this](const Link& link) { return !Serve(link); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool FickleWire::Serve(const Link& link) const {
    // Read once, since SetMood may change it from another thread during the call.
    const Mood mood = _mood;
    // The request stays unread in the socket, so it is served once the mood changes.
    if (mood == Mood::Slow) return true;
    const auto request = Receive(link.client.Get());
    if (!request) return false;
    if (mood != Mood::Sound) {
        if (!request->empty()) Send(link.client.Get(), BadAnswer(mood));
        return request->empty();
    }
    // Not sooner, for the server gives up on a connection that stays silent. Connecting twice does nothing.
    const sockaddr_in server = LoopbackAddress(_serverPort);
    std::ignore = connect(link.server.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof server);
    Send(link.server.Get(), *request);
    const auto answer = Receive(link.server.Get());
    if (answer) Send(link.client.Get(), *answer);
    return answer.has_value();
}

}  // namespace velorun
