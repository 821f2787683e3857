/*
 * Fills the waiting overlay with the player's own car, name and tier, and lets the back button
 * abandon the match.
 */
#include "modes/duel/SearchingOpponentView.hpp"

#include "core/account/IAccountManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"

namespace velorun {

const ComponentType<SearchingOpponentView> SearchingOpponentViewType;

void SearchingOpponentView::Prepare() {
    _carImage->SetSource(_garage->GetConfig(_game->SelectedCarId).FullIcon());
    _nameText->SetPlainText(_account->Name().Value());
    _tier->Init(_multiplayer->CurrentTier());
    _backButton->Clicked.Subscribe(*this, [this] { _match->Abandon(); });
}

// Swaps only the message. The back button keeps working, and through Abandon it still returns
// ticket and fuel.
void SearchingOpponentView::ShowNoConnection() const {
    _searching->SetActive(false);
    _noConnection->SetActive(true);
}

}  // namespace velorun
