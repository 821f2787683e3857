#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/device/UtcClock.hpp"
#include "platform/system/Endpoint.hpp"
#include "server/web/Answer.hpp"

namespace velorun {

/// Speaks HTTP on threads of its own for as long as it exists. It turns away what is oversized or malformed, and dates
/// every answer. No one address holds more than a few of its workers, nor any request one for long.
class WebServer {
public:
    /// Both are called from several threads at once, with the decoded path. A POST comes with the caller's address.
    struct Handlers {
        std::function<Answer(const std::string& path)> Get;
        std::function<Answer(const std::string& path, const std::string& body, const std::string& address)> Post;
    };

    /// Port 0 takes any free one. A `proxy` in front, if there is one, speaks for many callers: its connections count
    /// against no address's share, and the caller of its request is the one that it names in `X-Real-IP`. Throws
    /// `PlatformError` when the address cannot be bound.
    WebServer(const Endpoint& address, int workers, const std::string& proxy, const UtcClock& clock,
              const Handlers& handlers);

    /// Finishes the requests under way.
    ~WebServer();

    int Port() const { return _port; }

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port = 0;
    std::jthread _thread;
};

}  // namespace velorun
