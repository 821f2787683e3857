#pragma once

#include "lobby/frame/BaseScreen.hpp"
#include "lobby/widgets/CarContainer.hpp"

namespace velorun {

class IGameManager;
class ISpecialEventsManager;

/// The special event's car, beside the ladder of stages that wins it.
class SpecialEventScreen final : public BaseScreen {
public:
    static constexpr std::string_view EventId = "tuatra";

private:
    void Prepare() override;
    void BuildStages() const;

    Child<CarContainer> _carContainer{*this, "prize"};
    Child<Node> _itemsContainer{*this, "stages"};
    Inject<IGameManager> _gameManager;
    Inject<ISpecialEventsManager> _specialEvents;
};

}  // namespace velorun
