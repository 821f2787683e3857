#pragma once

#include <type_traits>

#include "engine/reactive/Signal.hpp"

namespace velorun {

/// An event, with a value or (`ReactiveCommand<>`) without. A subscriber may take the value or ignore it.
template <class T = void>
class ReactiveCommand {
public:
    template <class Callback>
    Subscription Subscribe(Owner& owner, Callback callback) const {
        return _signal.Connect(owner, [callback = std::move(callback)]([[maybe_unused]] const void* value) mutable {
            if constexpr (std::is_invocable_v<Callback>) {
                callback();
            } else {
                callback(*static_cast<const T*>(value));
            }
        });
    }

    void Execute() const requires std::is_void_v<T> { _signal.Emit(nullptr); }

    template <class U = T>
    void Execute(const std::type_identity_t<U>& value) const {
        _signal.Emit(std::addressof(value));
    }

private:
    Signal _signal;
};

}  // namespace velorun
