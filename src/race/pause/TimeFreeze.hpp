#pragma once

#include "engine/inject/Container.hpp"

namespace velorun {

/// Stops game time for as long as anything holds it: the pause, or any number of hints.
class TimeFreeze final : public Service {
public:
    void Hold();
    /// Ends one `Hold`.
    void Release();

    void Dispose() override;

private:
    int _holds = 0;
};

}  // namespace velorun
