#pragma once

#include <string>
#include <vector>

#include "engine/data/Archive.hpp"

namespace velorun {

/// The gateway to everything that is saved. All that is saved within one frame reaches the disk together.
class IPreferencesService {
public:
    /// A record that cannot be read is kept under its key with this appended.
    static constexpr std::string_view SetAsideSuffix = ".damaged";

    virtual ~IPreferencesService() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void Delete(const std::string& key) = 0;

    virtual void Save(const std::string& key, int value) = 0;
    virtual void Save(const std::string& key, float value) = 0;
    void Save(const std::string& key, bool value) { Save(key, value ? 1 : 0); }

    template <class Record>
    void Save(const std::string& key, const Record& record) {
        SaveJson(key, ToJson(record));
    }

    virtual int LoadInt(const std::string& key) const = 0;
    virtual float LoadFloat(const std::string& key) const = 0;
    bool LoadBool(const std::string& key) const { return LoadInt(key) == 1; }

    /// A missing record reads as a new one. So does one that its `Describe` rejects, after it has been set aside.
    template <class Record>
    Record Load(const std::string& key) {
        Record record{};
        return ReadJson(key, [&](Archive& archive) { archive.Value(record); }) ? record : Record{};
    }

    /// The keys of the records that were set aside in this run.
    virtual const std::vector<std::string>& SetAsideKeys() const = 0;

private:
    virtual void SaveJson(const std::string& key, std::string json) = 0;
    virtual bool ReadJson(const std::string& key, const Archive::Visitor& read) = 0;
};

}  // namespace velorun
