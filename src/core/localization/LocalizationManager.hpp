/*
 * Combines a text lookup with a one-field saved record, the chosen locale. The base class loads
 * and saves that record, while the table itself comes from the server and is held only in memory.
 * The loaded flag tells other code when lookups are worth making.
 */
#pragma once

#include <memory>

#include "core/localization/ILocalizationManager.hpp"
#include "core/localization/LocalizationData.hpp"
#include "core/preferences/ManagerWithRepository.hpp"

namespace velorun {

class IGameManager;
class IServerManager;

struct LocalizationRepository {
    std::string CurrentLocale = LocalizationData::DefaultLocale;

    void Describe(Archive& archive) { archive("CurrentLocale", CurrentLocale); }
};

class LocalizationManager final : public ILocalizationManager, public ManagerWithRepository<LocalizationRepository> {
public:
    // This is the key the record is saved under, so changing it would lose players' chosen locale.
    LocalizationManager() : ManagerWithRepository("QXLOCllasldasldCOOslllLoca") {}

    void Initialize() override;

    const ReactiveProperty<bool>& Loaded() const override { return _loaded; }
    const LocalizationData* Data() const override { return _data.get(); }
    const std::string& CurrentLocale() const override { return _repository.CurrentLocale; }
    std::string GetText(std::string_view key, bool upper) const override;
    bool HasText(std::string_view key) const override;
    void SetLocale(const std::string& locale) override;
    const std::set<std::string>& MissingKeys() const override { return _missingKeys; }

private:
    void RequestTable();
    void MakeCurrent(std::shared_ptr<const LocalizationData> table);

    Inject<IGameManager> _game;
    Inject<IServerManager> _server;
    ReactiveProperty<bool> _loaded;
    // Null until the first answer. Data() hands out a bare pointer into it, so don't keep that
    // pointer across a change of table.
    std::shared_ptr<const LocalizationData> _data;
    // Mutable because the const GetText records misses here.
    mutable std::set<std::string> _missingKeys;
    Owner _request;
};

}  // namespace velorun
