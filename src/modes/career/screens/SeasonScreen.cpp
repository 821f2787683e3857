/*
 * Runs a season's map, from picking a level to choosing a car and starting the race. Init takes
 * the season from the screen's parameters, and Build lays out the level buttons and selects one.
 * Each selection goes through InitSelectedLevel, which also writes the level into the shared
 * IGameManager. ChooseCar opens the garage, whose callback loads the game. When a game is
 * unloaded, OnRaceLeft either rebuilds the map or moves on to a season that is still to be
 * completed.
 */
#include "modes/career/screens/SeasonScreen.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/config/EnvironmentConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/social/ISocialManager.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/screens/GarageScreen.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "modes/career/GoalItem.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/career/screens/LevelButton.hpp"
#include "modes/leaderboard/LeaderboardScreen.hpp"

namespace velorun {

const ComponentType<SeasonScreen> SeasonScreenType;

namespace {

constexpr float LevelSpacing = 178;
constexpr float RoadSwing = 190;
// Radians, not degrees: about seven levels make one full swing of the road from side to side and
// back.
constexpr float RoadRadiansPerLevel = 0.9F;
constexpr float ScrollSeconds = 0.3F;
constexpr float SceneryTravel = -500;

}  // namespace

void SeasonScreen::Prepare() {
    _nextButton->Clicked.Subscribe(*this, [this] { ChooseCar(); });
    _leaderboardButton->Clicked.Subscribe(*this, [this] { ShowLeaderboard(); });
    _gameManager->OnGameUnloaded.Subscribe(*this, [this] { OnRaceLeft(); });
}

void SeasonScreen::Init(const std::any& parameters) {
    const auto* settings = std::any_cast<Settings>(&parameters);
    // The pointer form of any_cast gives null for another type or for no parameters, and the
    // screen is then left as it was.
    if (!settings) return;
    _config = settings->Config;
    Build();
    _scrollRect->SetNormalizedPosition({0, 0});
}

void SeasonScreen::Build() {
    // Remembered from before the race, so that OnRaceLeft can tell a season just completed from
    // one completed earlier.
    _seasonCompleted = _careerManager->IsSeasonCompleted(*_config);
    _seasonButton->Init(_config);
    _nameText->SetText(_config->Name);
    // Takes the first level unchecked, so a season needs at least one.
    _mapImage->SetSource(_config->Levels.front().Environment->Thumbnail);
    LayOutLevels();

    // Finds the first level not completed, which may be a locked one. When all are completed, the
    // first level is picked.
    const auto open = std::ranges::find_if(
        _levelButtons, [](const LevelButton* button) { return button->GetState() != LevelButton::State::Completed; });
    LevelButton& picked = open == _levelButtons.end() ? *_levelButtons.front() : **open;
    InitSelectedLevel(picked, true);
    picked.SetSelected(true);
}

void SeasonScreen::LayOutLevels() {
    // These pointers refer to the children destroyed next, so they are dropped first.
    _levelButtons.clear();
    _levelsContainer->DestroyChildren();
    RectTransform& map = _levelsContainer->Ui();
    // The height follows the level count: 10 levels give 1780 plus the padding.
    map.SetHeight(float(_config->Levels.size()) * LevelSpacing + map.Padding().Total().y);
    for (const LevelConfig& level : _config->Levels) {
        auto& button = Instantiate<LevelButton>(*_levelsContainer);
        const auto step = float(_levelButtons.size());
        // The road winds along a cosine as it climbs: step 0 lies at (-190, 0), step 1 near (-118,
        // 178) and step 2 near (43, 356).
        button.GetNode().Position = {-RoadSwing * std::cos(step * RoadRadiansPerLevel), step * LevelSpacing};
        button.Init(level);
        button.OnClick.Subscribe(button, [this, &button] { OnLevelClick(button); });
        _levelButtons.push_back(&button);
    }
    // A second pass, because SetNextLevel reads the next button's position and state, which exist
    // only once that button is laid out. The last button gets no road.
    for (size_t i = 1; i < _levelButtons.size(); ++i) _levelButtons[i - 1]->SetNextLevel(*_levelButtons[i]);
}

void SeasonScreen::OnLevelClick(LevelButton& button) {
    // Clicking an open level that was already selected goes on to the garage. A locked one is only
    // shown again, with the flags it lacks.
    if (button.WasSelected && button.IsUnlocked()) return ChooseCar();
    for (LevelButton* other : _levelButtons) {
        if (other != &button) other->SetSelected(false);
    }
    InitSelectedLevel(button, false);
}

void SeasonScreen::InitSelectedLevel(const LevelButton& button, bool scrollToIt) {
    const LevelConfig& level = button.Config();
    const SeasonLevel& entry = *level.AsSeasonLevel();
    _selectedConfig = &level;
    // Done before the goals are built, because GoalItem looks up its flag under the game manager's
    // selected level.
    ChooseSelectedLevel();

    _nextButton->SetActive(button.IsUnlocked());
    _lockedObject->SetActive(!button.IsUnlocked());
    _neededFlagsText->SetText(fmt::format("YOU NEED {} MORE", _careerManager->GetLeftFlagsForLevel(level)));
    _recommendedRank->SetActive(button.IsUnlocked());
    // The list is passed even when empty, so RecommendedRank does not fall back on the selected
    // car here.
    _recommendedRank->Init(_careerManager->GetRecommendedRank(level), CandidateCars(entry));
    _rewardContainer->Init(level);
    _goalsContainer->DestroyChildren();
    _goalsContainer->SetActive(!entry.Flags.empty());
    for (const Flag& flag : entry.Flags) Instantiate<GoalItem>(*_goalsContainer).Init(flag);
    UpdateLeaderboardButton();

    if (!scrollToIt) return;
    // Turns a level number counted from 1 into a scroll position from 0 to 1: level 4 of 10 gives
    // 3/9, about 0.33. The divisor is at least 1, so a single level gives 0.
    const float height = float(level.Level() - 1) / float(std::max<size_t>(_levelButtons.size() - 1, 1));
    TweenValue(*this, _scrollRect->NormalizedPosition().y, height, ScrollSeconds, [this](float y) {
        _scrollRect->SetNormalizedPosition({0, y});
    });
}

void SeasonScreen::ChooseSelectedLevel() const {
    _gameManager->SelectedLevelConfig = _selectedConfig;
    _gameManager->SelectedEnvironmentConfig = _selectedConfig->Environment;
}

std::vector<CarId> SeasonScreen::CandidateCars(const SeasonLevel& level) const {
    // A copy, so the filtering below leaves the config alone. A list of cars takes precedence over
    // rarities, and with neither every car is a candidate. Locked cars are dropped at the end in
    // each case, so the result can be empty.
    std::vector<CarId> cars = level.AvailableCars;
    if (cars.empty()) {
        const std::vector<Rarity>& rarities = level.AvailableCarRarities;
        for (const CarConfig* car : _garageManager->Cars()) {
            if (rarities.empty() || std::ranges::count(rarities, car->Rarity) > 0) cars.push_back(car->Id);
        }
    }
    std::erase_if(cars, [this](CarId car) { return !_garageManager->IsCarUnlocked(car); });
    return cars;
}

void SeasonScreen::UpdateLeaderboardButton() const {
    // The order matters: `_selectedConfig` is null until a level is selected, and it is tested
    // before it is used.
    _leaderboardButton->SetActive(_socialManager->IsAuthenticated().Value() && _selectedConfig &&
                                  !_selectedConfig->AsSeasonLevel()->CurrentLeaderboardId().empty());
}

void SeasonScreen::UpdateMapPosition() const {
    // Clamped so that scrolling past either end does not move the scenery further: 0.5 gives -250,
    // and 1.2 gives -500 just as 1 does.
    _mapImage->GetNode().Position.y = Clamp01(_scrollRect->NormalizedPosition().y) * SceneryTravel;
}

void SeasonScreen::ShowLeaderboard() const {
    _lobbyController->OpenScreen<LeaderboardScreen>(
        {.Id = _selectedConfig->AsSeasonLevel()->CurrentLeaderboardId(), .GameplayType = GameplayType::Career});
}

void SeasonScreen::ChooseCar() const {
    // A screen that was opened over this one may have chosen a race of its own.
    ChooseSelectedLevel();
    _gameManager->GameplayType = GameplayType::Career;
    const SeasonLevel& entry = *_selectedConfig->AsSeasonLevel();
    _screenManager->OpenScreen<GarageScreen>({.Selection = true,
                                              .RecommendedRank = _careerManager->GetRecommendedRank(*_selectedConfig),
                                              .AvailableCars = entry.AvailableCars,
                                              .AvailableCarRarities = entry.AvailableCarRarities,
                                              .OnCarSelected = [&game = *_gameManager] { game.LoadGame(); }});
}

void SeasonScreen::OnRaceLeft() {
    // True only for the race that completes the season. Replaying a level in a completed season
    // just rebuilds the map.
    const bool justCompleted = !_seasonCompleted && _careerManager->IsSeasonCompleted(*_config);
    justCompleted ? AnimateSeasonCompletion() : Build();
}

void SeasonScreen::AnimateSeasonCompletion() const {
    // Going back destroys this screen.
    IScreenManager& screens = *_screenManager;
    // Taken as a local like `screens`, since the members can't be used after Back().
    const ICareerManager& career = *_careerManager;
    screens.Back();
    for (const ChapterConfig* chapter : career.Chapters()) {
        for (const SeasonConfig* season : chapter->NotNullSeasons()) {
            // The return leaves both loops, so one screen at most is opened: the first season in
            // chapter order still to be completed. If there is none, the player stays on the
            // screen gone back to.
            if (!career.IsSeasonCompleted(*season)) return screens.OpenScreen<SeasonScreen>({.Config = season});
        }
    }
}

}  // namespace velorun
