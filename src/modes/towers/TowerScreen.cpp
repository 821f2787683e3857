/*
 * Runs the screen of one tower: the ladder of stages, the current stage's reward, and the buttons
 * to claim it or to race. Prepare takes the tower from the game manager, builds the items and
 * calls UpdateState, which reads the progress from the towers manager and selects the current
 * stage. A claim or a won race comes back through Updated, and the refresh then waits until no
 * claim or popup is in the way. Next passes the selected stage to the game manager and opens the
 * garage to choose a car.
 */
#include "modes/towers/TowerScreen.hpp"

#include <algorithm>

#include "core/config/CarConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/tween/Tween.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/screens/GarageScreen.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/towers/ITowersManager.hpp"

namespace velorun {

const ComponentType<TowerScreen> TowerScreenType;

namespace {

constexpr float ScrollSeconds = 0.3F;

}  // namespace

void TowerScreen::Prepare() {
    _config = _gameManager->TowerConfig;
    _towerTitleText->SetText(_localization->GetText(_config->TitleKey));
    _bgImage->SetSource(_config->BgImage);
    for (const TowerConfig::Stage& stage : _config->Stages) {
        auto& item = Instantiate<TowerItem>(*_container);
        _items.push_back(&item);
        // The item is already in the list, so the numbers start from 1.
        item.Init(stage, int(_items.size()));
        // Each new stage goes in front of the earlier ones, so the top stage is the first child,
        // while _items keeps the lowest first.
        item.GetNode().SetSiblingIndex(0);
    }
    // Starts at the first stage, from where UpdateState scrolls to the current one.
    _scrollRect->SetNormalizedPosition({0, 0});
    UpdateState();

    _claimButton->Clicked.Subscribe(*this, [this] { Claim(); });
    _nextButton->Clicked.Subscribe(*this, [this] { Next(); });
    _towers->Updated().Subscribe(*this, [this] { UpdateWhenUncovered(); });
}

void TowerScreen::UpdateWhenUncovered() {
    // Drops a wait that is still open, so that several updates in a row end in one refresh.
    _pendingUpdate.Dispose();
    _pendingUpdate = OnceWhen(
        *this, [this] { return !_towers->Claiming() && !_popups->IsVisiblePopup(); }, [this] { UpdateState(); });
}

void TowerScreen::UpdateState() {
    const bool won = _towers->IsCurrentStageCompleted(*_config);
    const bool collected = _towers->IsCurrentStageRewardCollected(*_config);
    const auto current = size_t(_towers->GetCurrentStageIndex(*_config));
    _collectedObject->SetActive(collected);
    _completedObject->SetActive(collected);
    // With the stage won and its reward collected, neither button shows. That is the state of a
    // finished tower.
    _claimButton->SetActive(won && !collected);
    _nextButton->SetActive(!won);
    SetSelected(*_items[current]);
    for (size_t i = 0; i < _items.size(); ++i) {
        const bool passed = i < current;
        // With five stages and current at 2, items 0 and 1 are completed and 3 and 4 are locked.
        // Collected is true only at the top stage, so it marks the whole ladder as completed.
        _items[i]->SetState(collected || passed, i > current);
    }
}

void TowerScreen::SetSelected(const TowerItem& item) {
    _currentStage = &item.Data();
    for (const TowerItem* each : _items) each->SetSelected(each == &item);
    const Product reward = _currentStage->GetReward();
    _productItem->Init(reward);
    _productLabelText->SetText(RewardLabel(reward));

    // The stage's index over the last index: stage 2 of 0 to 4 gives 0.5. The max keeps a tower of
    // one stage from dividing by zero.
    const float height = float(_currentStage - _config->Stages.data()) / float(std::max(_config->LastStageIndex(), 1));
    TweenValue(*this, _scrollRect->NormalizedPosition().y, height, ScrollSeconds, [this](float y) {
        _scrollRect->SetNormalizedPosition({0, y});
    });
}

std::string TowerScreen::RewardLabel(const Product& reward) const {
    const auto* cards = reward.As<Blueprint>();
    if (!cards) return std::string(reward.Name());
    // One card gets no ending and three get "S", which the text places itself.
    return _localization->GetFormattedText("tower_reward_label", cards->Amount, cards->Amount == 1 ? "" : "S",
                                           _garage->GetConfig(cards->CarId).Name);
}

void TowerScreen::Claim() const {
    _towers->Claim(*_config);
    // The cheer shows at once, and the delayed UpdateState later sets it by the new state.
    _completedObject->SetActive(true);
}

void TowerScreen::Next() const {
    // All of this has to be set before the garage opens, since choosing a car there loads the
    // game. The manager counts a win only when the type is Tower.
    _config->SelectedStage = _currentStage;
    _gameManager->TowerConfig = _config;
    _gameManager->SelectedEnvironmentConfig = _currentStage->LevelConfig->Environment;
    _gameManager->SelectedLevelConfig = _currentStage->LevelConfig;
    _gameManager->GameplayType = GameplayType::Tower;

    GarageScreen::Settings garage;
    garage.Selection = true;
    // Captures the game manager and not this screen, so the callback doesn't depend on the screen.
    garage.OnCarSelected = [game = &*_gameManager] { game->LoadGame(); };
    _lobbyController->OpenScreen<GarageScreen>(std::move(garage));
}

}  // namespace velorun
