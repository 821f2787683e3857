#pragma once

#include "core/clock/IConnectionManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IHttpClient;
class INetwork;
struct HttpResponse;

class ServerManager final : public IServerManager, public Service {
public:
    void Initialize() override;

    const ReactiveProperty<std::shared_ptr<const ServerData>>& Data() const override { return _data; }
    void GetPromoCodes(Owner& owner, Callback<PromoCodesServerData> callback) override;
    void GetLocalization(Owner& owner, const std::string& locale, Callback<LocalizationData> callback) override;

private:
    using Accept = std::function<bool(const HttpResponse&)>;

    /// Downloads the file again and again, until `take` accepts an answer. An answer that it refuses makes the wait
    /// before the next try longer each time.
    void Insist(Owner& owner, const std::string& path, const Accept& take,
                float retrySeconds = IConnectionManager::RetrySeconds);

    Inject<IConnectionManager> _connection;
    Inject<IHttpClient> _http;
    Inject<INetwork> _network;
    ReactiveProperty<std::shared_ptr<const ServerData>> _data;
};

}  // namespace velorun
