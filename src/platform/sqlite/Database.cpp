/*
 * Opens an SQLite file and runs single statements on it, with `Check` turning failed result codes
 * into exceptions. `Run` prepares, binds, steps and finalizes within one call, so no statement
 * outlives it, and a transaction is a series of `Run` calls on one object. Closing leaves the log
 * alone until `FoldLogOnClose` has been called.
 */
#include "platform/sqlite/Database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace velorun {

namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // `SQLITE_STATIC` makes SQLite keep the pointer instead of a copy. That holds because the
        // parameters live until the call to `Run` ends, and `Run` finalizes the statement before
        // it returns.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: {
            // The text is fetched before its length, since fetching may convert the value and
            // change its size. A blob comes back as a string too.
            const auto* text = sqlite3_column_text(statement, column);
            return std::string(text, text + sqlite3_column_bytes(statement, column));
        }
    }
}

/// Where nothing may be written, SQLite can open a file in WAL mode only if told that nobody else writes to it. That
/// holds unless a log beside it shows that a writer was stopped before it folded that in.
std::string ReadOnlyAddress(const std::filesystem::path& file) {
    std::error_code missing;
    // For a missing log `file_size` returns the largest possible number, which is above 0, so the
    // error must be checked as well.
    if (std::filesystem::file_size(file.string() + "-wal", missing) > 0 && !missing) return file.string();
    std::string address = "file:";
    for (const char letter : file.string()) {
        // These three have a meaning in a URI, so "a?b" must become "a%3Fb" or the name would end
        // at the question mark.
        address +=
            letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
    }
    return address + "?immutable=1";
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const bool readOnly = access == Access::ReadOnly;
    const std::string address = readOnly ? ReadOnlyAddress(file) : file.string();
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(address.c_str(), &connection, flags, nullptr);
    // Owned before the check, because a failed open can still leave a connection, which `Check`
    // asks for its message and which must be closed.
    _connection.reset(connection);
    Check(result);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (readOnly) return;
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
}

bool Database::IsSound() {
    try {
        return Run("PRAGMA integrity_check(1)") == std::vector<Row>{{"ok"}};
    } catch (const DatabaseError&) {
        return false;
    }
}

void Database::CopyTo(const std::filesystem::path& file) {
    Run("VACUUM INTO ?", {file.string()});
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite numbers parameters from 1, but columns from 0. One value too many throws, and a
    // parameter left without one reads as NULL.
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ReadColumn(statement, column));
        }
    }
    // `SQLITE_DONE` is the normal end, yet differs from `SQLITE_OK`, so `Check` would throw on it.
    if (result != SQLITE_DONE) Check(result);
    return rows;
}

void Database::RollBack() noexcept {
    // Bypasses `Run`, which can throw. With no transaction open SQLite reports an error, which is
    // ignored.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::FoldLogOnClose() {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(_connection.get()), damaged);
}

}  // namespace velorun
