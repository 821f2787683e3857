/*
 * Registers the page types and keeps a page's own list from scrolling while the carousel is being
 * moved.
 */
#include "lobby/home/LobbyScreen.hpp"

namespace velorun {

/// These two are only a picture and a button.
class LobbyMultiplayerScreen final : public LobbyScreen {};
class LobbyTowersScreen final : public LobbyScreen {};

const ComponentType<LobbyScreen> LobbyScreenType;
const ComponentType<LobbyScreenWithScroll> LobbyScreenWithScrollType;
const ComponentType<LobbyMultiplayerScreen> LobbyMultiplayerScreenType;
const ComponentType<LobbyTowersScreen> LobbyTowersScreenType;

void LobbyScreenWithScroll::OnBeginDrag() {
    LobbyScreen::OnBeginDrag();
    _scrollRect->Vertical = false;
}

void LobbyScreenWithScroll::OnLobbyScrollEnd() {
    LobbyScreen::OnLobbyScrollEnd();
    _scrollRect->Vertical = true;
    // Relies on SetVisible having been called before: a page that was left returns to its top,
    // while the current one keeps its place.
    if (!_visible) _scrollRect->SetOffset({});
}

}  // namespace velorun
