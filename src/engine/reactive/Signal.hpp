#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/Owner.hpp"

namespace velorun {

/// The untyped list of subscribers beneath `ReactiveCommand` and `ReactiveProperty`. They are called in the order in
/// which they subscribed. One that joins during an emission waits for the next; one that leaves is not called again.
class Signal {
public:
    Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal();

    Subscription Connect(Owner& owner, std::function<void(const void*)> slot) const;
    void Emit(const void* value) const;

private:
    struct Slots;
    mutable std::unique_ptr<Slots> _slots;  // Most signals never get a subscriber.
};

}  // namespace velorun
