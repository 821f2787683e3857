#pragma once

namespace velorun {

class IGameResultsManager {
public:
    virtual ~IGameResultsManager() = default;

    /// Called once, by the race's ending.
    virtual void Show() = 0;
};

}  // namespace velorun
