/*
 * Answers reads from a map in memory and saves changes later. A change updates `_values` and notes
 * its key in `_changedKeys`; `Commit` writes the noted keys in one transaction and keeps them
 * noted if that fails. At start the file is checked and loaded, replaced by its backup when
 * damaged or emptied, or only read where it cannot be written. `_writesBack` then decides whether
 * a later `Commit` may open it for writing.
 */
#include "platform/preferences/SqlitePreferenceStore.hpp"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/base/Log.hpp"
#include "platform/sqlite/OpenOrSetAside.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

namespace {

constexpr int WritesPerFold = 200;
// `value` has no declared type, so SQLite keeps an integer, real or text as it was bound, and the
// getters can tell them apart.
constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

// Clamps before narrowing, since casting a double beyond the range of float is undefined. A stored
// 5,000,000,000 reads as the int 2,147,483,647. `lowest` is needed because `min` of a float is its
// smallest positive normal number.
template <class Narrow, class Wide>
Narrow Saturate(Wide value) {
    using Limits = std::numeric_limits<Narrow>;
    return static_cast<Narrow>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file)
    : _file(std::move(file)), _backup(_file.string() + ".backup") {
    std::error_code missing;
    // A kill while a damaged save was being replaced leaves the draft of its copy: the job is done again.
    if (!std::filesystem::exists(_file, missing) && std::filesystem::exists(RestoreDraft(), missing)) Restore();
    const bool existed = std::filesystem::exists(_file, missing);
    try {
        _setAsidePath = OpenOrSetAside(
            _database, _file, [this, existed] { Load(existed); }, [this] { Restore(); });
    } catch (const PlatformError& error) {
        Log::Error("The game cannot be saved: {}", error.what());
        _database.reset();
        _values.clear();
        // False keeps `Reopen` from touching a file whose content was not read.
        _writesBack = LoadReadOnly();
        _writeFailed.Set(true);
        return;
    }
    // The file has just come from the backup, so there is nothing newer to copy.
    if (_restored) return;
    // An empty save was started anew or cleared on purpose, and its copy would bring back what was cleared.
    if (_values.empty()) {
        std::filesystem::remove(_backup, missing);
    } else {
        BackUp();
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (_database && !_changedKeys.empty() && std::uncaught_exceptions() == 0) Write();
}

// A new file has no table either, so only one that `existed` counts as emptied. `_restoreTried`
// lets an empty file pass once a restore was tried, or the same error would come again. The check
// must precede `CreateTable`, which would hide the loss.
void SqlitePreferenceStore::Load(bool existed) {
    if (!_database->IsSound()) throw DatabaseError("it fails its check", true);
    // A file cut to nothing still opens, as a database with no tables.
    if (existed && !HasTable(*_database) && !_restoreTried && IsSound(_backup)) {
        throw DatabaseError("it is empty", true);
    }
    _database->Run(CreateTable);
    ReadValues(*_database);
    // Folding the log waits for the disk, so it is left to another thread. SQLite steps in only if that falls behind.
    _database->Run("PRAGMA wal_autocheckpoint = 10000");
}

bool SqlitePreferenceStore::HasTable(Database& database) {
    return !database.Run("SELECT 1 FROM sqlite_schema WHERE name = 'preferences'").empty();
}

void SqlitePreferenceStore::ReadValues(Database& database) {
    // SQLite lets this primary key be null or a blob, hence the filter and the cast: `std::get`
    // below throws on anything but a text.
    const char* const everything =
        "SELECT CAST(key AS TEXT), value FROM preferences WHERE key IS NOT NULL AND value IS NOT NULL";
    for (Database::Row& row : database.Run(everything)) _values[std::get<std::string>(row[0])] = std::move(row[1]);
}

// Returns whether later writes may go to the file: true when it is missing or was read, false when
// the game has to go on without its content.
bool SqlitePreferenceStore::LoadReadOnly() {
    std::error_code missing;
    if (!std::filesystem::exists(_file, missing)) return true;
    try {
        Database database(_file, Database::Access::ReadOnly);
        // Damaged or emptied, as where it can be written, except that it cannot be set aside here.
        const bool sound = database.IsSound();
        const bool emptied = sound && !HasTable(database);
        if (sound && !(emptied && IsSound(_backup))) {
            if (!emptied) ReadValues(database);
            return true;
        }
    } catch (const DatabaseError& error) {
        Log::Error("The saved game cannot be read either: {}", error.what());
        // An error halfway may leave some values, which must not mix with the backup's.
        _values.clear();
    }
    // Nothing is written this time, so the last good copy is only read: the next start that may write restores it.
    if (!IsSound(_backup)) return false;
    try {
        Database backup(_backup, Database::Access::ReadOnly);
        if (HasTable(backup)) ReadValues(backup);
        _restored = !_values.empty();
    } catch (const DatabaseError& error) {
        Log::Error("The last good copy of the saved game cannot be read: {}", error.what());
        _values.clear();
    }
    return false;
}

// Loads nothing, since `_values` already holds what `LoadReadOnly` found and the changes made
// since.
bool SqlitePreferenceStore::Reopen() {
    if (!_writesBack) return false;
    try {
        _database.emplace(_file);
        _database->Run(CreateTable);
        _database->FoldLogOnClose();
        return true;
    } catch (const DatabaseError&) {
        _database.reset();
        return false;
    }
}

bool SqlitePreferenceStore::IsSound(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return false;
    try {
        return Database(file, Database::Access::ReadOnly).IsSound();
    } catch (const DatabaseError&) {
        return false;
    }
}

void SqlitePreferenceStore::Restore() {
    _restoreTried = true;
    if (!IsSound(_backup)) return;
    const std::filesystem::path draft = RestoreDraft();
    std::error_code error;
    // Copied under another name and then renamed, so that a kill in mid-copy leaves no half file
    // under the real one.
    std::filesystem::copy_file(_backup, draft, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(draft, _file, error);
    if (error) return Log::Error("The last good copy of the saved game could not be put back: {}", error.message());
    _restored = true;
}

void SqlitePreferenceStore::BackUp() {
    // Made with SQLite's own copy, so that what it holds is one whole committed state, and then swapped in whole.
    const std::filesystem::path draft = _backup.string() + ".new";
    std::error_code error;
    std::filesystem::remove(draft, error);
    try {
        _database->CopyTo(draft);
        std::filesystem::rename(draft, _backup, error);
    } catch (const DatabaseError& failure) {
        error = std::make_error_code(std::errc::io_error);
        Log::Warning("The saved game was not backed up: {}", failure.what());
    }
    if (error) std::filesystem::remove(draft, error);
}

void SqlitePreferenceStore::Commit() {
    // A failure sets the counter to 30: the next 29 calls with changes return here, and the 30th
    // brings it to 0 and tries. After a success it goes from 0 to -1, which holds nothing up.
    if (_changedKeys.empty() || --_framesUntilRetry > 0) return;
    const bool written = (_database || Reopen()) && Write();
    _framesUntilRetry = written ? 0 : RetryFrames;
    // Folding also helps a write that failed: it lets the log be reused where it cannot grow.
    if (_database && (!written || ++_writesSinceFold >= WritesPerFold)) FoldLogInBackground();
    // Set last, because `Write` reads the old value to log only the first failure in a row.
    _writeFailed.Set(!written);
}

bool SqlitePreferenceStore::Write() {
    try {
        // Takes the write lock at once, so that another writer is met before any row is changed.
        _database->Run("BEGIN IMMEDIATE");
        // A noted key that is no longer in `_values` was deleted. The notes are cleared only after
        // COMMIT, so a retry writes the newest values.
        for (const std::string& key : _changedKeys) {
            if (const auto entry = _values.find(key); entry != _values.end()) {
                _database->Run("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, entry->second});
            } else {
                _database->Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
        _database->Run("COMMIT");
        _changedKeys.clear();
        return true;
    } catch (const DatabaseError& error) {
        _database->RollBack();
        if (!_writeFailed.Value()) Log::Error("The game cannot be saved: {}", error.what());
        return false;
    }
}

void SqlitePreferenceStore::FoldLogInBackground() {
    // Assigning over a running future from `std::async` would wait for it and stall the frame. The
    // count is left alone, so the next write asks again.
    if (_fold.valid() && _fold.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _writesSinceFold = 0;
    _fold = std::async(std::launch::async, [file = _file] {
        try {
            // The thread opens its own connection and leaves `_database` to the frame. PASSIVE
            // does not wait for other connections.
            Database(file).Run("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const DatabaseError& error) {
            Log::Debug("The saved game's log was not folded: {}", error.what());
        }
    });
}

// Null for a missing key and for another type alike, so the getters need one check to fall back.
template <class T>
const T* SqlitePreferenceStore::Find(const std::string& key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto* integer = Find<std::int64_t>(key);
    return integer ? Saturate<int>(*integer) : fallback;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float fallback) const {
    if (const auto* real = Find<double>(key)) return Saturate<float>(*real);
    const auto* integer = Find<std::int64_t>(key);
    return integer ? static_cast<float>(*integer) : fallback;
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : fallback;
}

void SqlitePreferenceStore::Set(const std::string& key, Database::Value value) {
    Database::Value& stored = _values[key];
    // Storing the same value again causes no disk write. The type counts too: the integer 1 and
    // the real 1.0 differ.
    if (stored == value) return;
    stored = std::move(value);
    _changedKeys.insert(key);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) _changedKeys.insert(key);
}

void SqlitePreferenceStore::DeleteAll() {
    // `Keys` returns a copy, so erasing does not disturb the loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

}  // namespace velorun
