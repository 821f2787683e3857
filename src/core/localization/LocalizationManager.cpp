/*
 * Loads the saved locale, requests that language's table from the server, and answers lookups from
 * the table that arrived last. Until one arrives every text is blank. A change of locale is saved
 * first, then clears the loaded flag and requests a table again.
 */
#include "core/localization/LocalizationManager.hpp"

#include "core/flow/IGameManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {

void LocalizationManager::Initialize() {
    Load();
    RequestTable();
}

bool LocalizationManager::HasText(std::string_view key) const {
    return _data && _data->Texts.contains(Utf8::ToLower(key));
}

std::string LocalizationManager::GetText(std::string_view key, bool upper) const {
    if (key.empty() || !_data) return {};
    const auto text = _data->Texts.find(Utf8::ToLower(key));
    if (text != _data->Texts.end()) return upper ? Utf8::ToUpper(text->second) : text->second;
    // The set's insert succeeds only the first time, so each missing key is logged once.
    if (_missingKeys.emplace(key).second) Log::Warning("there is no text for \"{}\" in {}", key, CurrentLocale());
    return {};
}

void LocalizationManager::SetLocale(const std::string& locale) {
    _repository.CurrentLocale = locale;
    Save();
    _game->LoadLoading();
    _loaded.Set(false);
    RequestTable();
}

void LocalizationManager::RequestTable() {
    _request.EndJobs();
    _server->GetLocalization(_request, CurrentLocale(), [this](auto table) {
        // A null answer leads to a second request, for the default locale.
        if (table) return MakeCurrent(std::move(table));
        _server->GetLocalization(_request, LocalizationData::DefaultLocale,
                                 [this](auto english) { MakeCurrent(std::move(english)); });
    });
}

void LocalizationManager::MakeCurrent(std::shared_ptr<const LocalizationData> table) {
    // The table goes in before the flag, because subscribers look up texts once it turns true.
    _data = std::move(table);
    _loaded.Set(true);
}

}  // namespace velorun
