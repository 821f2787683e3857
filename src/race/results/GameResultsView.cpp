/*
 * Leads the player through the pages after a race. A finished race opens on the goals, from which
 * the standings can be looked at and left again, and both lead on to the rewards and then out. A
 * failed race has one page, with a retry or the way out.
 */
#include "race/results/GameResultsView.hpp"

#include "core/flow/IGameManager.hpp"
#include "garage/IGarageManager.hpp"
#include "race/car/Car.hpp"

namespace velorun {

const ComponentType<GameResultsView> GameResultsViewType;

void GameResultsView::ShowFinished(const RaceEarnings& earnings) {
    _goalsPage->Init();
    _playersPage->Init();
    _rewardsPage->Init(earnings);

    _goalsPage->ShowResultsButton->Clicked.Subscribe(*this, [this] { Turn(*_playersPage); });
    _goalsPage->OnNext.Subscribe(*this, [this] { Turn(*_rewardsPage); });
    _playersPage->HideButton->Clicked.Subscribe(*this, [this] { Turn(*_goalsPage); });
    _playersPage->OnNext.Subscribe(*this, [this] { Turn(*_rewardsPage); });
    _rewardsPage->OnNext.Subscribe(*this, [this] { Leave(); });
    Turn(*_goalsPage);
}

void GameResultsView::ShowFailed(const Car& car) {
    const CarId id = car.Config().Id;
    _failedPage->Init(_garage->GetFuel(id));
    _failedPage->OnNext.Subscribe(*this, [this] { Leave(); });
    // The id is copied because the click comes after `car` has gone out of scope.
    _failedPage->RetryButton->Clicked.Subscribe(*this, [this, id] {
        SetActive(false);
        _garage->UseFuel(id);
        _gameManager->ReLoadGame();
    });
    Turn(*_failedPage);
}

void GameResultsView::Turn(const ResultsBaseContainer& to) const {
    // Compares addresses, so the given page is switched on and the others off.
    for (const auto* page : GetNode().GetAllInChildren<ResultsBaseContainer>()) page->SetActive(page == &to);
}

void GameResultsView::Leave() const {
    SetActive(false);
    _gameManager->ExitGame(true);
}

}  // namespace velorun
