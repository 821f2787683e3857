#include "server/web/WebServer.hpp"

#include <map>
#include <mutex>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/system/PlatformError.hpp"
#include "server/web/DeadlineStream.hpp"

namespace velorun {

namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr std::size_t MaxBodyBytes = 16 << 10;
/// A request's line, headers and body together. A game's headers take a few hundred bytes.
constexpr std::size_t MaxRequestBytes = 64 << 10;

/// How long a client may take to start its request, how long it may pause, and when all must be done: one request to a
/// connection, so that no connection holds a worker while the next request is awaited.
constexpr std::chrono::seconds FirstByteTime{2};
constexpr std::chrono::seconds PauseTime{5};
constexpr std::chrono::seconds RequestDeadline{10};

/// A game asks for a few things at once, and each is answered in a moment.
constexpr int ConnectionsPerAddress = 8;

void Send(const Answer& answer, Response& response) {
    response.status = static_cast<int>(answer.Status);
    if (!answer.ContentType.empty()) response.set_content(answer.Body, answer.ContentType);
}

/// The answer that can be given before any body is read. None for a POST that is fit to read.
std::optional<Answer> AnswerEarly(const Request& request, const WebServer::Handlers& handlers) {
    if (request.method == "GET" || request.method == "HEAD") return handlers.Get(request.path);
    if (request.method != "POST") return Answer{HttpStatus::MethodNotAllowed};
    // The limit on a body holds only for one that is plain and states its length.
    if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
        return Answer{HttpStatus::LengthRequired};
    }
    if (request.has_header("Content-Encoding")) return Answer{HttpStatus::UnsupportedMediaType};
    return std::nullopt;
}

}  // namespace

class WebServer::Listener : public httplib::Server {
public:
    Listener(int workers, std::string proxy) : _proxy(std::move(proxy)) {
        new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
        set_payload_max_length(MaxBodyBytes);
        set_tcp_nodelay(true);
        // The library's default would let two servers share one port unnoticed.
        set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    /// The port, or a negative number.
    int Bind(const Endpoint& address) {
        int port = address.Port;
        if (port == 0) {
            port = bind_to_any_port(address.Host);
        } else if (!bind_to_port(address.Host, port)) {
            port = -1;
        }
        // The library queues only five connections, and the sixth would wait a second.
        if (port > 0) ::listen(svr_sock_, SOMAXCONN);
        return port;
    }

private:
    /// Called on a worker for each connection.
    bool process_and_close_socket(socket_t connection) override {
        DeadlineStream stream(connection, PauseTime, DeadlineStream::Clock::now() + RequestDeadline, MaxRequestBytes);
        bool answered = false;
        if (Enter(stream.PeerAddress())) {
            bool closed = false;
            answered = stream.AwaitRequest(FirstByteTime) && process_request(stream, true, closed, nullptr);
            Leave(stream.PeerAddress());
        }
        shutdown(connection, SHUT_RDWR);
        close(connection);
        return answered;
    }

    /// False when the address holds its share of the workers already.
    bool Enter(const std::string& address) {
        if (address == _proxy) return true;
        const std::scoped_lock lock(_mutex);
        if (address.empty() || _connections[address] >= ConnectionsPerAddress) return false;
        ++_connections[address];
        return true;
    }

    void Leave(const std::string& address) {
        if (address == _proxy) return;
        const std::scoped_lock lock(_mutex);
        if (--_connections[address] == 0) _connections.erase(address);
    }

    const std::string _proxy;
    std::mutex _mutex;
    std::map<std::string, int> _connections;  ///< By address, those being served.
};

WebServer::WebServer(const Endpoint& address, int workers, const std::string& proxy, const UtcClock& clock,
                     const Handlers& handlers)
    : _listener(std::make_unique<Listener>(workers, proxy)), _port(_listener->Bind(address)) {
    if (_port < 0) throw PlatformError(fmt::format("Cannot listen on {}, port {}.", address.Host, address.Port));

    _listener->set_pre_routing_handler([handlers](const Request& request, Response& response) {
        // Files go out whole: a short list of ranges could ask for a huge answer.
        const_cast<Request&>(request).ranges.clear();
        const auto answer = AnswerEarly(request, handlers);
        if (answer) Send(*answer, response);
        return answer ? Routing::Handled : Routing::Unhandled;
    });
    _listener->Post("/.{0,200}", [handlers, proxy](const Request& request, Response& response) {
        const bool forwarded = !proxy.empty() && request.remote_addr == proxy && request.has_header("X-Real-IP");
        const std::string caller = forwarded ? request.get_header_value("X-Real-IP") : request.remote_addr;
        Send(handlers.Post(request.path, request.body, caller), response);
    });
    _listener->set_post_routing_handler(
        [&clock](const Request&, Response& response) { response.set_header("Date", clock.Now().ToHttp()); });

    _thread = std::jthread([this] { _listener->listen_after_bind(); });
    // Stopping does nothing until it runs.
    while (!_listener->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    _listener->stop();
}

}  // namespace velorun
