#include "core/remote/ServerManager.hpp"

#include "core/clock/IConnectionManager.hpp"
#include "core/localization/LocalizationData.hpp"
#include "core/remote/ServerData.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"
#include "engine/text/Utf8.hpp"
#include "platform/http/IHttpClient.hpp"
#include "platform/http/INetwork.hpp"
#include "store/promo/PromoCodeData.hpp"

namespace velorun {

namespace {

constexpr int StatusNotFound = 404;
constexpr int StatusFirstServerError = 500;

/// Null for a failed download, and for a text that is no such record.
template <class Record>
std::shared_ptr<const Record> ReadRecord(const HttpResponse& response) {
    std::shared_ptr<const Record> record;
    if (response.Succeeded()) {
        Assets::Attempt([&] {
            record = std::make_shared<Record>(
                FromJson<Record>(response.Body, "the server's " + std::string(TypeName<Record>())));
        });
    }
    return record;
}

bool IsPlainName(std::string_view key) {
    return !key.empty() && key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == key.npos;
}

}  // namespace

void ServerManager::Initialize() {
    Insist(*this, "/qx_config.json", [this](const HttpResponse& response) {
        _data.Set(ReadRecord<ServerData>(response));
        return _data.Value() != nullptr;
    });
}

void ServerManager::GetPromoCodes(Owner& owner, Callback<PromoCodesServerData> callback) {
    _http->Get(owner, _network->ServerUrl() + "/pr_cd.json",
               [callback = std::move(callback)](const HttpResponse& response) {
                   callback(ReadRecord<PromoCodesServerData>(response));
               });
}

void ServerManager::GetLocalization(Owner& owner, const std::string& locale, Callback<LocalizationData> callback) {
    const std::string key = Utf8::ToLower(locale);
    if (!IsPlainName(key)) return callback(nullptr);
    Insist(owner, "/localization/" + key + ".json",
           [key, callback = std::move(callback)](const HttpResponse& response) {
               // A chosen language that the server has dropped or spoilt must not lock the player out. The default
               // one has nothing to fall back on: without it every label would be blank.
               auto table = ReadRecord<LocalizationData>(response);
               const bool answered = response.Succeeded() || response.Status == StatusNotFound;
               if (!table && (!answered || key == LocalizationData::DefaultLocale)) return false;
               callback(std::move(table));
               return true;
           });
}

void ServerManager::Insist(Owner& owner, const std::string& path, const Accept& take, float retrySeconds) {
    _http->Get(owner, _network->ServerUrl() + path, [=, this, &owner](const HttpResponse& response) {
        if (take(response)) return _connection->Succeeded(path);
        // An answer that does not read will read no better in two seconds, and every player is asking for it.
        const bool answered = response.Status != 0 && response.Status < StatusFirstServerError;
        Log::Warning("could not get {}: {}", path, response.Succeeded() ? "it does not read" : response.Error);
        _connection->Failed(path, answered ? ServerTrouble::DamagedFiles : ServerTrouble::Unreachable);
        const float wait = answered ? retrySeconds : IConnectionManager::RetrySeconds;
        const float next = std::min(wait * 2, IConnectionManager::LongestRetrySeconds);
        SecondsTimer(owner, wait, [=, this, &owner] { Insist(owner, path, take, answered ? next : wait); });
    });
}

}  // namespace velorun
