/*
 * Declares the connection service, which derives its published trouble from a table of failures.
 */
#pragma once

#include <map>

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
    const ReactiveProperty<ServerTrouble>& Trouble() const override { return _trouble; }
    void Failed(const std::string& what, ServerTrouble trouble) override;
    void Succeeded(const std::string& what) override;

private:
    void Poll();
    void UpdateTrouble();

    Inject<INetwork> _network;
    Inject<IPopupManager> _popups;
    Inject<ITimeService> _time;
    ReactiveProperty<bool> _available;
    ReactiveProperty<ServerTrouble> _trouble{ServerTrouble::None};
    // Keyed by the request's name, so repeated failures overwrite one entry and a single success
    // clears it.
    std::map<std::string, ServerTrouble, std::less<>> _failing;
    // Set only when the start found no network; Poll disposes of it.
    Subscription _poll;
    // Set last in Initialize; the clock waits for it before its first request.
    bool _initialized = false;
};

}  // namespace velorun
