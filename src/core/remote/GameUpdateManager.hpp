#pragma once

#include <string_view>

#include "engine/inject/Inject.hpp"

namespace velorun {

class IDevice;
class ILocalizationManager;
class IPopupManager;
class IServerManager;
class IWebManager;

/// Asks the player to update when the server wants a newer version.
class GameUpdateManager final : public Service {
public:
    void Initialize() override;

    /// Compares as many pieces as `current` has. A missing piece is 0; one that is no number gives false.
    static bool IsOlder(std::string_view current, std::string_view required);

private:
    void Check();

    Inject<IDevice> _device;
    Inject<ILocalizationManager> _texts;
    Inject<IPopupManager> _popups;
    Inject<IServerManager> _server;
    Inject<IWebManager> _web;
};

}  // namespace velorun
