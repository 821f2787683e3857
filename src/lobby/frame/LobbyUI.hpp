#pragma once

#include "engine/ui/Button.hpp"
#include "lobby/frame/CurrencyPanel.hpp"

namespace velorun {

class LobbyTopBar final : public Component {
public:
    Child<Button> GarageButton{*this, "garage"};
    Child<Button> BackButton{*this, "back"};
    Child<Button> HomeButton{*this, "home"};
    Child<Button> SettingsButton{*this, "settings"};
    Child<Button> ProfileButton{*this, "profile"};
    Child<velorun::CoinsPanel> CoinsPanel{*this, "coins"};
    Child<velorun::TokensPanel> TokensPanel{*this, "tokens"};
    Child<Label> GarageLevelText{*this, "garage-level"};

    /// The logo stands in the back button's place.
    void SetBackButtonActive(bool active) const;
    /// The settings button stands in the home button's place.
    void SetHomeButtonActive(bool active) const;

private:
    Child<Node> _logo{*this, "logo"};
};

class LobbyHome final : public Component {
public:
    bool IsActive() const { return GetNode().IsActive(); }
};

/// The lobby's whole view. It is switched off while a race runs.
class LobbyUI final : public Component {
public:
    Child<Node> ScreensContainer{*this, "screens"};
    Child<LobbyTopBar> TopBar{*this, "top-bar"};
    Child<LobbyHome> Home{*this, "home-page"};
};

}  // namespace velorun
