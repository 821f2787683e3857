#pragma once

#include "engine/ui/ScrollView.hpp"

namespace velorun {

enum class LobbyScreenId { Career, EndlessRace, DailyEvents, Multiplayer, Challenges, Towers };

/// A page of the home carousel: `page="towers"`.
class LobbyScreen : public Component {
public:
    LobbyScreenId Id = LobbyScreenId::Career;

    /// Whether this is the current page.
    void SetVisible(bool visible) { _visible = visible; }
    void SetInteractable(bool interactable) const { Ui().Interactable = Ui().BlocksPointer = interactable; }
    virtual void OnBeginDrag() { SetInteractable(false); }
    virtual void OnLobbyScrollEnd() { SetInteractable(true); }

protected:
    void Read(const Attributes& attributes) override { attributes("page", Id); }

    bool _visible = false;
};

/// A page with a list, which holds still while the carousel moves and is back at its top when the page returns.
class LobbyScreenWithScroll final : public LobbyScreen {
public:
    void OnBeginDrag() override;
    void OnLobbyScrollEnd() override;

private:
    Child<ScrollView> _scrollRect{*this, "list"};
};

}  // namespace velorun
