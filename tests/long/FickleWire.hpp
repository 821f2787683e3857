#pragma once

#include <atomic>
#include <list>
#include <thread>

#include "support/LoopbackSocket.hpp"

namespace velorun {

/// Stands between the game and a web server, and can be told to behave badly.
class FickleWire {
public:
    enum class Mood {
        Sound,
        Slow,          ///< Holds each request until the mood changes.
        Dropping,      ///< Hangs up in the middle of an answer.
        Babbling,      ///< Answers with something that is no HTTP.
        WrongContent,  ///< Answers "200 OK" with a page of its own, as a hotel's network does.
    };

    FickleWire(int serverPort, Mood mood);

    int Port() const { return _listener.Port(); }
    void SetMood(Mood mood) { _mood = mood; }
    /// How many connections it has been offered.
    int Calls() const { return _calls; }

private:
    struct Link {
        explicit Link(int socket) : client(socket) {}

        FileDescriptor client;
        LoopbackSocket server{SOCK_STREAM};
    };

    void Run(const std::stop_token& stop);
    /// False when the link is over.
    bool Serve(const Link& link) const;

    int _serverPort;
    LoopbackSocket _listener{SOCK_STREAM | SOCK_NONBLOCK};
    std::list<Link> _links;
    std::atomic<Mood> _mood;
    std::atomic<int> _calls = 0;
    std::jthread _thread;
};

}  // namespace velorun
