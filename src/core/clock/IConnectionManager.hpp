#pragma once

#include <string>

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

/// Why the game cannot start yet.
enum class ServerTrouble { None, Unreachable, DamagedFiles };

class IConnectionManager {
public:
    /// How long after a failed request that the game cannot do without the next is sent.
    static constexpr float RetrySeconds = 2;
    /// The longest wait between tries for a file that came but does not read: it will not mend itself soon.
    static constexpr float LongestRetrySeconds = 60;

    virtual ~IConnectionManager() = default;

    virtual bool Initialized() const = 0;
    /// The network was reachable at the start, or has been since.
    virtual const ReactiveProperty<bool>& Available() const = 0;

    /// The worst that the requests which the game cannot do without have met, and that no later answer has cleared.
    /// While it is not `None` the no-connection popup stays up.
    virtual const ReactiveProperty<ServerTrouble>& Trouble() const = 0;
    /// `what` names the request. Shows the no-connection popup, unless it is already listed.
    virtual void Failed(const std::string& what, ServerTrouble trouble) = 0;
    virtual void Succeeded(const std::string& what) = 0;
};

}  // namespace velorun
