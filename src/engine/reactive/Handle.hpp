#pragma once

#include <memory>
#include <stdexcept>

namespace velorun {

/// A reference to a node, a component or any other `Owner` that may go away. It turns empty when that ends.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _life(target ? target->Life() : std::weak_ptr<void>()) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) throw std::logic_error("an empty handle was used");
        return *_target;
    }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace velorun
