#pragma once

#include "engine/inject/Container.hpp"

namespace velorun {

/// A member that stands for a service. It resolves on first use, through the container that created its holder, so
/// managers may hold each other in cycles. `T` need only be complete where the member is used.
template <class T>
class Inject {
public:
    Inject() : _home(Container::Scope::Current()) {}

    /// The service, or null where none is bound (a race service in the lobby).
    T* TryGet() const {
        if (!_found.provider || !_found.provider->container) _found = Container::Find(_home, typeid(T));
        return static_cast<T*>(_found.object);
    }

    T& operator*() const {
        if (T* service = TryGet()) return *service;
        Container::ThrowUnbound(TypeName<T>());
    }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<Container::Link> _home;
    mutable Container::Found _found;
};

}  // namespace velorun
