/*
 * Declares the screen that shows one season, built around a borrowed season config and a list of
 * level buttons of which one is selected at a time. Init takes an untyped std::any, and Settings
 * carries the config pointer. The inline overrides only forward: enabling the screen refreshes the
 * leaderboard button, and each late update positions the map.
 */
#pragma once

#include <vector>

#include "core/config/CarId.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "modes/career/RecommendedRank.hpp"
#include "modes/career/screens/RewardContainer.hpp"
#include "modes/career/screens/SeasonButton.hpp"

namespace velorun {

class IGameManager;
class ILobbyController;
class ISocialManager;
class LevelButton;
struct SeasonLevel;

/// A season's levels on a road that winds upward, and below it what the selected one asks for and gives.
class SeasonScreen final : public BaseScreen {
public:
    // The config is borrowed, not copied, so it has to outlive the use of these settings. The
    // pointer is null unless it is filled in.
    struct Settings {
        const SeasonConfig* Config = nullptr;
    };

    void Init(const std::any& parameters) override;

private:
    void Prepare() override;
    void OnEnable() override { UpdateLeaderboardButton(); }
    void LateUpdate() override { UpdateMapPosition(); }
    bool NeedsFrames() const override { return false; }

    void Build();
    void LayOutLevels();
    void OnLevelClick(LevelButton& button);
    void InitSelectedLevel(const LevelButton& button, bool scrollToIt);
    void ChooseSelectedLevel() const;
    std::vector<CarId> CandidateCars(const SeasonLevel& level) const;
    void UpdateLeaderboardButton() const;
    void UpdateMapPosition() const;
    void ShowLeaderboard() const;
    void ChooseCar() const;
    void OnRaceLeft();
    void AnimateSeasonCompletion() const;

    Child<Node> _goalsContainer{*this, "goals"};
    Child<RewardContainer> _rewardContainer{*this, "level-reward"};
    Child<RecommendedRank> _recommendedRank{*this, "recommended"};
    Child<SeasonButton> _seasonButton{*this, "season-badge"};
    Child<Label> _nameText{*this, "season-name"};
    Child<ScrollView> _scrollRect{*this, "map"};
    Child<Picture> _mapImage{*this, "scenery"};
    Child<Label> _neededFlagsText{*this, "needed-flags"};
    Child<Node> _lockedObject{*this, "level-locked"};
    Child<Node> _levelsContainer{*this, "levels"};
    Child<Button> _leaderboardButton{*this, "leaderboard"};
    Child<Button> _nextButton{*this, "next"};
    Inject<ICareerManager> _careerManager;
    Inject<IGameManager> _gameManager;
    Inject<IGarageManager> _garageManager;
    Inject<ILobbyController> _lobbyController;
    Inject<IScreenManager> _screenManager;
    Inject<ISocialManager> _socialManager;
    // The vector does not own the buttons: clearing it destroys none of them, and a button
    // destroyed elsewhere would leave a dangling entry.
    std::vector<LevelButton*> _levelButtons;
    const SeasonConfig* _config = nullptr;
    // Starts out null, so code that can run before a level is selected has to allow for that.
    const LevelConfig* _selectedConfig = nullptr;
    /// When the screen was last built.
    bool _seasonCompleted = false;
};

}  // namespace velorun
