#pragma once

namespace velorun {

/// The two-player side of a race. In any other race it does nothing.
class IMatchController {
public:
    virtual ~IMatchController() = default;

    /// The player who joined the room, rather than made it, starts on the first opponent's point.
    virtual bool IsGuest() const = 0;
    /// False while a finish still waits for the relay to say who was first.
    virtual bool IsDecided() const = 0;
};

}  // namespace velorun
