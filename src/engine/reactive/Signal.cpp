#include "engine/reactive/Signal.hpp"

#include <sigc++/sigc++.h>

namespace velorun {
namespace {

class Connection final : public Job {
public:
    explicit Connection(const sigc::connection& connection) : _connection(connection) {}

    // A signal that died first has dropped the connection, and the owner need keep nothing of it.
    bool HasEnded() const override { return !_connection.connected(); }

private:
    void OnEnd() override { _connection.disconnect(); }

    sigc::connection _connection;
};

}  // namespace

struct Signal::Slots {
    sigc::signal<void(const void*)> signal;
};

Signal::Signal() = default;
Signal::~Signal() = default;

Subscription Signal::Connect(Owner& owner, std::function<void(const void*)> slot) const {
    if (!_slots) _slots = std::make_unique<Slots>();
    return owner.Adopt(std::make_shared<Connection>(_slots->signal.connect(slot)));
}

void Signal::Emit(const void* value) const {
    if (_slots) _slots->signal.emit(value);
}

}  // namespace velorun
