#pragma once

#include "core/remote/IServerManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IConnectionManager;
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
    /// Downloads the file again and again, until `take` accepts an answer.
    void Insist(Owner& owner, const std::string& path, const std::function<bool(const HttpResponse&)>& take);

    Inject<IConnectionManager> _connection;
    Inject<IHttpClient> _http;
    Inject<INetwork> _network;
    ReactiveProperty<std::shared_ptr<const ServerData>> _data;
};

}  // namespace velorun
