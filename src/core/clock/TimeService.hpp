/*
 * Declares the clock, which stores the moment it was set to and derives the current time from what
 * has elapsed since.
 */
#pragma once

#include "core/clock/ITimeService.hpp"
#include "core/preferences/ManagerWithRepository.hpp"
#include "core/preferences/Serialized.hpp"

namespace velorun {

class IConnectionManager;
class IDevice;
class IHttpClient;
class INetwork;
struct HttpResponse;

class TimeService final : public ITimeService, public ManagerWithRepository<SerializedDateTime> {
public:
    TimeService() : ManagerWithRepository("QXKeyInsDD") {}

    void Initialize() override;

    DateTime Time() const override;
    const ReactiveProperty<bool>& TimeSet() const override { return _timeSet; }
    const ReactiveCommand<>& Corrected() const override { return _corrected; }
    DateTime InstallDate() const override { return _repository.Value; }
    void Synchronize() override;

private:
    void Receive(const HttpResponse& response);
    void Set(DateTime now);

    Inject<IConnectionManager> _connection;
    Inject<IDevice> _device;
    Inject<IHttpClient> _http;
    Inject<INetwork> _network;
    ReactiveProperty<bool> _timeSet;
    ReactiveCommand<> _corrected;
    DateTime _setTo;
    // The RealNow reading taken together with _setTo. Set at 100.0 and read at 103.7, the clock
    // shows _setTo plus 3 seconds.
    double _setAt = 0;
    // Owns the pending request and the retry timer, so Synchronize can end both before it starts
    // again.
    Owner _pass;
};

}  // namespace velorun
