#pragma once

#include "core/preferences/IPreferencesService.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

/// Base of a manager that keeps one record under one key: `Load` it in the start step, `Save` it after each change.
template <class Record>
class ManagerWithRepository : public Service {
protected:
    explicit ManagerWithRepository(std::string key) : RepoKey(std::move(key)) {}

    void Load() { _repository = _preferencesService->template Load<Record>(RepoKey); }
    void Save() const { _preferencesService->Save(RepoKey, _repository); }

    const std::string RepoKey;
    Inject<IPreferencesService> _preferencesService;
    Record _repository{};
};

}  // namespace velorun
