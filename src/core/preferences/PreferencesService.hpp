/*
 * Implements the saving interface on top of the platform's key-value store. Numbers go straight
 * through, while records pass as JSON text by way of SaveJson and ReadJson. A bool arrives as the
 * int 0 or 1.
 */
#pragma once

#include "core/preferences/IPreferencesService.hpp"
#include "engine/inject/Inject.hpp"
#include "platform/preferences/IPreferenceStore.hpp"

namespace velorun {

class PreferencesService final : public IPreferencesService, public Service {
public:
    bool HasKey(const std::string& key) const override { return _store->HasKey(key); }
    void Delete(const std::string& key) override { _store->DeleteKey(key); }
    // These two overloads hide the interface's bool and record ones, so call Save through
    // IPreferencesService to reach those.
    void Save(const std::string& key, int value) override { _store->SetInt(key, value); }
    void Save(const std::string& key, float value) override { _store->SetFloat(key, value); }
    int LoadInt(const std::string& key) const override { return _store->GetInt(key); }
    float LoadFloat(const std::string& key) const override { return _store->GetFloat(key); }
    const std::vector<std::string>& SetAsideKeys() const override { return _setAsideKeys; }

private:
    void SaveJson(const std::string& key, std::string json) override { _store->SetString(key, std::move(json)); }
    bool ReadJson(const std::string& key, const Archive::Visitor& read) override;
    void SetAside(const std::string& key, const std::string& text);

    Inject<IPreferenceStore> _store;
    // Holds the original keys, without the suffix, and grows only during this run.
    std::vector<std::string> _setAsideKeys;
};

}  // namespace velorun
