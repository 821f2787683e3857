/*
 * Shows the list of towers, each as a stack of its remaining stages with a button to enter it.
 * BuildTowers makes the list anew on opening and after each update from the towers manager. OnPlay
 * names the chosen tower in the game manager and opens its screen.
 */
#include "modes/towers/TowersScreen.hpp"

#include "core/flow/IGameManager.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "modes/towers/ITowersManager.hpp"
#include "modes/towers/TowerItem.hpp"
#include "modes/towers/TowerScreen.hpp"

namespace velorun {

const ComponentType<TowerLayoutItem> TowerLayoutItemType;
const ComponentType<TowersScreen> TowersScreenType;

void TowerLayoutItem::Init(const TowerConfig& tower, Action onPlay) {
    const int current = _towers->GetCurrentStageIndex(tower);
    const bool unlocked = _towers->IsUnlocked(tower);
    _itemsContainer->DestroyChildren();
    // Goes from the top down and stops at the current stage: with five stages and current at 2, it
    // adds floors 5, 4 and 3.
    for (int i = tower.LastStageIndex(); i >= current; --i) {
        auto& item = Instantiate<TowerItem>("TowerFloor", *_itemsContainer);
        item.Init(tower.Stages[size_t(i)], i + 1);
        item.SetSelected(i == current && unlocked);
        // Collected is true only at the top stage, when a single floor is left, so one flag serves
        // them all.
        item.SetState(_towers->IsCurrentStageRewardCollected(tower), false);
    }

    _bgImage->SetSource(tower.BgImage);
    _titleText->SetText(tower.Title);
    _lockedContainer->SetActive(!unlocked);
    _playButton->SetActive(unlocked);
    // Ends the subscription of an earlier Init, so that one click doesn't run two actions.
    _play.Dispose();
    if (onPlay) _play = _playButton->Clicked.Subscribe(*this, std::move(onPlay));
}

void TowersScreen::Prepare() {
    _infoPanel->OpenWith(*_infoButton);
    // The tower's own screen lies over this one, so a claim there shows here on the way back.
    _towers->Updated().Subscribe(*this, [this] { BuildTowers(); });
    BuildTowers();
}

void TowersScreen::BuildTowers() {
    _container->DestroyChildren();
    for (const TowerConfig* tower : _towers->Towers())
        Instantiate<TowerLayoutItem>(*_container).Init(*tower, [this, tower] { OnPlay(*tower); });
}

void TowersScreen::OnPlay(const TowerConfig& tower) const {
    // Must be set first, because TowerScreen reads it in its Prepare.
    _gameManager->TowerConfig = &tower;
    _lobbyController->OpenScreen<TowerScreen>();
}

}  // namespace velorun
