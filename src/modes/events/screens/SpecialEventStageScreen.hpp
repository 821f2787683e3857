#pragma once

#include "modes/events/screens/BaseEventScreen.hpp"

namespace velorun {

/// One stage of the special event that `IGameManager` names.
class SpecialEventStageScreen final : public BaseEventScreen {
public:
    struct Settings {
        const SpecialEventStageConfig* Config = nullptr;
    };

    SpecialEventStageScreen() : BaseEventScreen(true) {}

    void Init(const std::any& parameters) override;

private:
    double BestTime() const override;

    Inject<ISpecialEventsManager> _specialEvents;
    const SpecialEventStageConfig* _stage = nullptr;
};

}  // namespace velorun
