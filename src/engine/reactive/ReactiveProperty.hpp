#pragma once

#include <concepts>

#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

/// A value that tells its subscribers when it changes. Hand out a const reference to let others only watch it.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    /// Tells the subscribers unless the value is equal to the present one.
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == _value) return;
        }
        _value = std::move(value);
        _changed.Execute(_value);
    }

    /// Calls back now with the present value, and at every change.
    template <class Callback>
    Subscription Subscribe(Owner& owner, Callback callback) const {
        const Subscription subscription = _changed.Subscribe(owner, callback);
        if (!subscription.IsActive()) return subscription;
        if constexpr (std::is_invocable_v<Callback>) {
            callback();
        } else {
            callback(_value);
        }
        return subscription;
    }

    /// Calls back at every change, but not now.
    template <class Callback>
    Subscription SubscribeToChanges(Owner& owner, Callback callback) const {
        return _changed.Subscribe(owner, std::move(callback));
    }

    /// Calls back whenever the value is true (or a pointer is set), now included.
    Subscription WhenTrue(Owner& owner, std::function<void()> callback) const {
        return Subscribe(owner, [callback = std::move(callback)](const T& value) {
            if (value) callback();
        });
    }

private:
    T _value{};
    ReactiveCommand<T> _changed;
};

}  // namespace velorun
