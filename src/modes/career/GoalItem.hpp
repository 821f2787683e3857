#pragma once

#include "core/config/Flag.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

class ICareerManager;
class IGameManager;
struct ColorsConfig;

/// One goal of the selected level, green when it has been met.
class GoalItem final : public Component {
public:
    /// A race says with `metInThisRace` what the career does not know yet.
    void Init(const Flag& flag, bool metInThisRace = false) const;

private:
    Child<Picture> _icon{*this, "icon"};
    Child<Label> _text{*this, "text"};
    Inject<ColorsConfig> _colorsConfig;
    Inject<ICareerManager> _careerManager;
    Inject<IGameManager> _gameManager;
};

}  // namespace velorun
