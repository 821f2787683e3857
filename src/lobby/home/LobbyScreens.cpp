/*
 * Runs a carousel by moving its pages along x. A drag passes through BeginDrag, Drag and EndDrag
 * into MoveToScreen, whose tween ends in SetActiveScreen; a dot goes through ShowScreen, which
 * slides or jumps. SetActiveScreen alone changes the current page and lays out its neighbours.
 * While _isMoving is set, drags are ignored.
 */
#include "lobby/home/LobbyScreens.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/util/ArrayExtensions.hpp"

namespace velorun {

const ComponentType<LobbyScreens> LobbyScreensType;

namespace {

constexpr float SnapSeconds = 0.25F;
/// So far within so long is a flick.
constexpr float FlickDistance = 150;
constexpr double FlickSeconds = 0.15;

}  // namespace

void LobbyScreens::Prepare() {
    _screens = _pages->GetAllInChildren<LobbyScreen>();
    for (const LobbyScreen* screen : _screens) {
        screen->SetActive(false);
        auto& dot = Instantiate<Button>("PageDot", *_dots);
        // Each dot goes before the earlier ones, so the dots run in the same reversed order as the
        // pages.
        dot.GetNode().SetSiblingIndex(0);
        dot.Clicked.Subscribe(*this, [this, id = screen->Id] { ShowScreen(id); });
        const auto light = [lit = dot.GetNode().Find("lit"), id = screen->Id](LobbyScreenId current) {
            lit->SetActive(current == id);
        };
        OnScreenChange.Subscribe(*this, light);
        // Called by hand, because the SetActiveScreen below finds Career already current and
        // raises no signal.
        light(_activeScreenId);
    }
    SetActiveScreen(LobbyScreenId::Career);
}

LobbyScreen* LobbyScreens::Neighbour(int offset) const {
    const int index = ArrayExtensions::FindIndex(
                          _screens, [this](const LobbyScreen* screen) { return screen->Id == _activeScreenId; }) +
                      offset;
    // A negative index turns into a huge size_t, so one comparison covers both ends: from page 0,
    // offset -1 gives null. The carousel does not wrap around.
    return size_t(index) < _screens.size() ? _screens[size_t(index)] : nullptr;
}

void LobbyScreens::ShowScreen(LobbyScreenId id) {
    const auto laidOut = std::ranges::find(_activeScreens, id, &LobbyScreen::Id);
    if (laidOut != _activeScreens.end()) return MoveToScreen(**laidOut);
    // A page that is not laid out has no place to slide from, so it is jumped to, and during a
    // slide the request is dropped.
    if (!_isMoving) SetActiveScreen(id);
}

void LobbyScreens::SetActiveScreen(LobbyScreenId id) {
    // An id without a page changes nothing, which keeps Neighbour(0) below from being null.
    if (std::ranges::count(_screens, id, &LobbyScreen::Id) == 0) return;
    if (std::exchange(_activeScreenId, id) != id) OnScreenChange.Execute(id);

    for (LobbyScreen* screen : std::exchange(_activeScreens, {})) {
        screen->SetActive(screen->Id == id);
        // Must come before OnLobbyScrollEnd, which reads this flag in pages with a list.
        screen->SetVisible(screen->Id == id);
        screen->OnLobbyScrollEnd();
    }
    for (const int offset : {-1, 0, 1}) {
        LobbyScreen* screen = Neighbour(offset);
        if (!screen) continue;
        // At a width of 1080 the previous page lies at 1080, the current one at 0 and the next at
        // -1080.
        screen->GetNode().Position.x = float(-offset) * screen->Ui().Size().x;
        _activeScreens.push_back(screen);
    }
    Neighbour(0)->SetActive(true);
}

void LobbyScreens::BeginDrag(const PointerEvent& /*event*/) {
    // Laid out again, since the window may have changed its shape.
    SetActiveScreen(_activeScreenId);
    for (LobbyScreen* screen : _activeScreens) {
        // The neighbours are inactive at rest and have to be switched on before they can slide
        // into view.
        screen->SetActive(true);
        screen->OnBeginDrag();
    }
}

void LobbyScreens::Drag(const PointerEvent& event) {
    if (_isMoving) return;
    // The sum starts again with the first move after 0.15 seconds, so a slow drag of 200 units
    // does not count as a flick.
    if (Time::Now() - _timeStore > FlickSeconds) {
        _lastDeltaX = 0;
        _timeStore = Time::Now();
    }
    _lastDeltaX += event.Delta.x;
    for (const LobbyScreen* screen : _activeScreens) screen->GetNode().Position.x += event.Delta.x;
}

void LobbyScreens::EndDrag(const PointerEvent& /*event*/) {
    if (_isMoving) return;
    LobbyScreen& current = *Neighbour(0);
    const float share = current.GetNode().Position.x / current.Ui().Size().x;
    // Moving right uncovers the next page. At a width of 1000, x = 600 gives a share of 0.6 and so
    // step 1; x = 200 does so only with a flick.
    const int step = share > 0.5F || _lastDeltaX > FlickDistance     ? 1
                     : share < -0.5F || _lastDeltaX < -FlickDistance ? -1
                                                                     : 0;
    // Past either end there is no neighbour, and the current page slides back to 0.
    MoveToScreen(Neighbour(step) ? *Neighbour(step) : current);
}

void LobbyScreens::MoveToScreen(LobbyScreen& screen) {
    if (std::exchange(_isMoving, true)) {
        // The waiting request keeps the id and goes through ShowScreen again, since the page may
        // no longer be laid out by then.
        OnceWhen(
            *this, [this] { return !_isMoving; }, [this, id = screen.Id] { ShowScreen(id); });
        return;
    }
    // All pages shift by the same amount: a target at -1080 gives 1080, which brings it to 0 and
    // the current page to 1080.
    const float delta = -screen.GetNode().Position.x;
    Tween last;
    for (const LobbyScreen* page : _activeScreens) {
        page->SetActive(true);
        last = TweenMoveX(page->GetNode(), page->GetNode().Position.x + delta, SnapSeconds);
    }
    last.OnComplete(*this, [this, id = screen.Id] {
        // The new layout must be in place before the flag falls, because that releases the waiting
        // requests.
        SetActiveScreen(id);
        _isMoving = false;
    });
}

}  // namespace velorun
