#pragma once

#include "engine/templates/Template.hpp"

namespace velorun {

class Animator;
class IGameManager;
class ILevelController;
class Label;
class SeasonImage;

/// The countdown, with the place's name and, in the career, the level's goals.
class GameIntroView final : public Component {
public:
    GameIntroView();

    float Seconds() const;

private:
    void Prepare() override;

    Child<Animator> _animator;
    Child<Label> _place;
    Child<Node> _goalPanel;
    Child<Node> _goalItems;
    Child<SeasonImage> _seasonImage;
    Inject<ILevelController> _level;
    Inject<IGameManager> _game;
};

}  // namespace velorun
