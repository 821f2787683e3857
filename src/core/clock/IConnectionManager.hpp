#pragma once

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

class IConnectionManager {
public:
    /// How long after a failed request that the game cannot do without the next is sent.
    static constexpr float RetrySeconds = 2;

    virtual ~IConnectionManager() = default;

    virtual bool Initialized() const = 0;
    /// The network was reachable at the start, or has been since.
    virtual const ReactiveProperty<bool>& Available() const = 0;
    /// Shows the no-connection popup, unless it is already listed.
    virtual void ShowNoConnection() = 0;
};

}  // namespace velorun
