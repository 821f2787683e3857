/*
 * Declares the service behind IScreenManager: it keeps the screen history and owns the three
 * signals that tell others about screens opening and closing.
 */
#pragma once

#include "lobby/frame/IScreenManager.hpp"

namespace velorun {

// Only named here, so including this header does not pull in the lobby UI.
class LobbyUI;

class ScreenManager final : public IScreenManager, public Service {
public:
    // This accessor and the next three return references to members, so callers see the live
    // signals and history and must not outlive the service.
    const ReactiveCommand<BaseScreen>& ScreenOpened() const override { return _screenOpened; }
    const ReactiveCommand<BaseScreen>& ScreenClosed() const override { return _screenClosed; }
    const ReactiveCommand<>& AllScreensClosed() const override { return _allScreensClosed; }
    const std::vector<ScreenHistoryData>& History() const override { return _history; }

    void OpenScreen(std::string_view type, std::any parameters) override;
    void Back() override;
    void Close(const std::vector<std::string_view>& types) override;
    void CloseAll() override;

private:
    void Arrive(const std::any& parameters);
    void HideCurrent();
    void RemoveCurrent();
    void ShowLast();

    Inject<LobbyUI> _ui;
    std::vector<ScreenHistoryData> _history;
    Subscription _loading;
    ReactiveCommand<BaseScreen> _screenOpened;
    ReactiveCommand<BaseScreen> _screenClosed;
    ReactiveCommand<> _allScreensClosed;
};

}  // namespace velorun
