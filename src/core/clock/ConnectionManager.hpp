#pragma once

#include "core/clock/IConnectionManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class INetwork;
class IPopupManager;
class ITimeService;

class ConnectionManager final : public IConnectionManager, public Service {
public:
    void Initialize() override;

    bool Initialized() const override { return _initialized; }
    const ReactiveProperty<bool>& Available() const override { return _available; }
    void ShowNoConnection() override;

private:
    void Poll();

    Inject<INetwork> _network;
    Inject<IPopupManager> _popups;
    Inject<ITimeService> _time;
    ReactiveProperty<bool> _available;
    Subscription _poll;
    bool _initialized = false;
};

}  // namespace velorun
