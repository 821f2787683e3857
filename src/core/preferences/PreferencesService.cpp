/*
 * Reads a saved record as JSON, and moves one that fails to parse to another key so that its text
 * survives. The caller then starts with a fresh record.
 */
#include "core/preferences/PreferencesService.hpp"

#include "engine/base/Log.hpp"

namespace velorun {

bool PreferencesService::ReadJson(const std::string& key, const Archive::Visitor& read) {
    const std::string text = _store->GetString(key, fmt::format("{}", _store->GetFloat(key)));
    // The fallback above yields text even for a missing key, so the key itself must be checked.
    if (!_store->HasKey(key) || text == "null") return false;
    try {
        Archive::Parse(text, key, Archive::UnknownKeys::Ignore, read);
        return true;
    } catch (const ContentError& error) {
        Log::Error("a saved record is damaged and has been set aside: {}", error.what());
        SetAside(key, text);
        return false;
    }
}

void PreferencesService::SetAside(const std::string& key, const std::string& text) {
    std::string aside = key + std::string(SetAsideSuffix);
    while (_store->HasKey(aside)) aside += '+';
    // The copy is written before the original is deleted.
    _store->SetString(aside, text);
    _store->DeleteKey(key);
    _setAsideKeys.push_back(key);
}

}  // namespace velorun
