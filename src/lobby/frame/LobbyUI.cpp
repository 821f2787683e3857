/*
 * Keeps two pairs of top bar items exclusive: back button or logo, home button or settings button,
 * one of each pair showing after its setter runs.
 */
#include "lobby/frame/LobbyUI.hpp"

namespace velorun {

const ComponentType<LobbyTopBar> LobbyTopBarType;
const ComponentType<LobbyHome> LobbyHomeType;
const ComponentType<LobbyUI> LobbyUIType;

void LobbyTopBar::SetBackButtonActive(bool active) const {
    BackButton->SetActive(active);
    _logo->SetActive(!active);
}

void LobbyTopBar::SetHomeButtonActive(bool active) const {
    HomeButton->SetActive(active);
    SettingsButton->SetActive(!active);
}

}  // namespace velorun
