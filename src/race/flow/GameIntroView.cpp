/*
 * Fills the countdown with the place's name and, for a career level with a season, the season's
 * image and an item for each flag.
 */
#include "race/flow/GameIntroView.hpp"

#include "core/config/EnvironmentConfig.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Label.hpp"
#include "modes/career/GoalItem.hpp"
#include "modes/career/SeasonImage.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {
namespace {

const ComponentType<GameIntroView> GameIntroViewType;

}  // namespace

GameIntroView::GameIntroView()
    : _animator(*this, "."),
      _place(*this, "place"),
      _goalPanel(*this, "goal-panel"),
      _goalItems(*this, "goals"),
      _seasonImage(*this, "season") {}

float GameIntroView::Seconds() const {
    // GameIntroController times the start of the race by this, so a longer clip delays the start.
    return _animator->Length("intro");
}

void GameIntroView::Prepare() {
    _place->SetText(_game->SelectedEnvironmentConfig->Name);

    // The season is tested because it is dereferenced below; a career level without one shows no
    // goals.
    const bool isCareer = _game->GameplayType == GameplayType::Career && _level->Config()->Season;
    _goalPanel->SetActive(isCareer);
    if (!isCareer) return;
    _seasonImage->Init(*_level->Config()->Season);
    for (const Flag& flag : _level->Flags()) Instantiate<GoalItem>(*_goalItems).Init(flag);
}

}  // namespace velorun
