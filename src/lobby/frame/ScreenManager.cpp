/*
 * Keeps the stack of screens, whose last entry is the current one. Opening hides the current
 * screen and pushes an entry without a screen, which Arrive fills on a later frame. Since a second
 * opening is refused during loading, only the top entry can be waiting.
 */
#include "lobby/frame/ScreenManager.hpp"

#include "engine/assets/Assets.hpp"
#include "lobby/frame/LobbyUI.hpp"

namespace velorun {

void ScreenManager::OpenScreen(std::string_view type, std::any parameters) {
    if (_loading.IsActive() || (!_history.empty() && _history.back().Type == type)) return;
    HideCurrent();
    _history.push_back({std::string(type)});
    _loading = OnNextFrame(
        *this, [this, parameters = std::move(parameters)] { Arrive(parameters); }, Phase::Completions);
}

void ScreenManager::Arrive(const std::any& parameters) {
    Handle<BaseScreen> screen;
    if (!Assets::Attempt([&] { screen = Instantiate<BaseScreen>(_history.back().Type, *_ui->ScreensContainer); })) {
        // A failed load drops its entry and shows the screen that was hidden for it.
        _history.pop_back();
        return _history.empty() ? _allScreensClosed.Execute() : ShowLast();
    }
    _history.back().Screen = screen;
    // Show fades in only from an inactive node.
    screen->SetActive(false);
    screen->Init(parameters);
    // Init may have led to the screen's own destruction.
    if (!screen) return;
    screen->Show();
    _screenOpened.Execute(*screen);
}

void ScreenManager::HideCurrent() {
    if (_history.empty() || !_history.back().Screen) return;
    BaseScreen& screen = *_history.back().Screen;
    screen.Hide([&] { _screenClosed.Execute(screen); });
}

void ScreenManager::RemoveCurrent() {
    if (_history.empty()) return;
    _loading.Dispose();
    const Handle<BaseScreen> screen = _history.back().Screen;
    // Removed before Hide, so that listeners to ScreenClosed already see the shorter history.
    _history.pop_back();
    if (screen) screen->Hide([&] { _screenClosed.Execute(*screen); });
    if (screen) screen->GetNode().Destroy();
}

void ScreenManager::ShowLast() {
    if (!_history.empty() && _history.back().Screen) _history.back().Screen->Show();
}

void ScreenManager::Back() {
    RemoveCurrent();
    ShowLast();
}

void ScreenManager::Close(const std::vector<std::string_view>& types) {
    if (_history.empty()) return;
    // The history is emptied first and the kept entries go back in order: closing B in A, B, C
    // leaves A, C and shows C.
    for (const ScreenHistoryData& entry : std::exchange(_history, {})) {
        if (std::ranges::count(types, entry.Type) == 0) {
            _history.push_back(entry);
        } else {
            // An entry without a screen is still loading, so its load is cancelled instead.
            entry.Screen ? entry.Screen->GetNode().Destroy() : _loading.Dispose();
        }
    }
    _history.empty() ? _allScreensClosed.Execute() : ShowLast();
}

void ScreenManager::CloseAll() {
    RemoveCurrent();
    // The screens beneath were hidden, and announced as closed, when others opened over them, so
    // they are destroyed without a further event.
    for (const ScreenHistoryData& entry : std::exchange(_history, {})) entry.Screen->GetNode().Destroy();
}

}  // namespace velorun
