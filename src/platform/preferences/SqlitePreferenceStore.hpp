#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "platform/preferences/IPreferenceStore.hpp"
#include "platform/sqlite/Database.hpp"

namespace velorun {

/// The preference store, held in memory and written through to the table `preferences(key, value)`.
class SqlitePreferenceStore final : public IPreferenceStore {
public:
    /// How many calls of `Commit` go by before a failed write is tried again.
    static constexpr int RetryFrames = 30;

    /// Sets a damaged or emptied file aside and puts in its place the copy that was made when it last opened soundly,
    /// or else starts anew. Then makes such a copy of the file, as "FILE.backup".
    ///
    /// Where the file cannot be written (a full disk, a read-only folder), it reads what it can and reports
    /// `WriteFailed` from the start. It then tries again to write, unless the file is there but could not be read: the
    /// game then goes on from the last good copy, if there is one, and what it plays must not overwrite the file.
    explicit SqlitePreferenceStore(std::filesystem::path file);

    /// Writes what is left, unless an exception is tearing the game down in the middle of a frame.
    ~SqlitePreferenceStore() override;

    /// Writes the changes since the last call as one transaction. Once it has, a kill cannot lose them.
    void Commit();

    bool HasKey(const std::string& key) const override { return _values.contains(key); }
    std::vector<std::string> Keys() const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
    void SetInt(const std::string& key, int value) override { Set(key, std::int64_t{value}); }
    void SetFloat(const std::string& key, float value) override { Set(key, double{value}); }
    void SetString(const std::string& key, std::string value) override { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    const ReactiveProperty<bool>& WriteFailed() const override { return _writeFailed; }
    bool IsSaveUnreadable() const override { return !_writesBack; }
    const std::string& SetAsidePath() const override { return _setAsidePath; }
    bool RestoredFromBackup() const override { return _restored; }

private:
    template <class T>
    const T* Find(const std::string& key) const;
    void Set(const std::string& key, Database::Value value);

    static bool IsSound(const std::filesystem::path& file);
    static bool HasTable(Database& database);
    void Load(bool existed);
    void ReadValues(Database& database);
    bool LoadReadOnly();
    bool Reopen();
    void Restore();
    std::filesystem::path RestoreDraft() const { return _file.string() + ".restoring"; }
    void BackUp();
    bool Write();
    void FoldLogInBackground();

    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::optional<Database> _database;
    std::map<std::string, Database::Value> _values;
    std::set<std::string> _changedKeys;
    ReactiveProperty<bool> _writeFailed;
    std::string _setAsidePath;
    bool _restoreTried = false;
    bool _restored = false;
    bool _writesBack = true;
    int _framesUntilRetry = 0;
    int _writesSinceFold = 0;
    std::future<void> _fold;
};

}  // namespace velorun
