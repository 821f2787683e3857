#pragma once

#include "lobby/home/LobbyScreen.hpp"

namespace velorun {

/// The home carousel. A page's successor in the template lies to its left, and only the current page and its two
/// neighbours are laid out.
class LobbyScreens final : public Component, public DragHandler {
public:
    ReactiveCommand<LobbyScreenId> OnScreenChange;

    /// Slides to a neighbour, and jumps to any other page.
    void ShowScreen(LobbyScreenId id);
    void MoveToScreen(LobbyScreen& screen);
    void SetActiveScreen(LobbyScreenId id);

    bool WantsDrag(Vec2 /*direction*/) const override { return !_isMoving; }
    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent& event) override;

private:
    void Prepare() override;
    /// The page so many places after the current one, or null.
    LobbyScreen* Neighbour(int offset) const;

    Child<Node> _pages{*this, "pages"};
    Child<Node> _dots{*this, "dots"};
    std::vector<LobbyScreen*> _screens;
    std::vector<LobbyScreen*> _activeScreens;
    LobbyScreenId _activeScreenId = LobbyScreenId::Career;
    bool _isMoving = false;
    float _lastDeltaX = 0;
    double _timeStore = 0;
};

}  // namespace velorun
