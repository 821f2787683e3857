#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace velorun {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), _damaged(damaged) {}

    /// The fault is in the file's contents, not in the disk or in who may use it.
    bool IsDamage() const { return _damaged; }

private:
    bool _damaged;
};

/// A connection to an SQLite database, for one thread at a time. Every failure throws `DatabaseError`.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    enum class Access { ReadWrite, ReadOnly };

    /// Opens or creates the file in WAL mode, where a commit survives a kill without waiting for the disk. Read only,
    /// it opens a file that exists, as it is, and writes nothing beside it.
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

    /// Whether the file opens and passes SQLite's full check of its pages.
    bool IsSound();

    /// Writes a copy of the whole database to a new file, as one consistent snapshot.
    void CopyTo(const std::filesystem::path& file);

    /// Runs one statement, with a value for each of its parameters, and returns its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});

    /// Abandons the open transaction, if there is one.
    void RollBack() noexcept;

    /// Has closing fold the write-ahead log into the file. Without this call it leaves both as they are.
    void FoldLogOnClose();

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace velorun
