/*
 * Tries to open a database in at most two passes, the second only after a damaged file has been
 * moved away. `setAside` is both the result and the mark of that second pass: damage found while
 * it is filled ends in an exception.
 */
#include "platform/sqlite/OpenOrSetAside.hpp"

#include "engine/base/Log.hpp"
#include "platform/system/Files.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

std::string OpenOrSetAside(std::optional<Database>& database, const std::filesystem::path& file,
                           const std::function<void()>& prepare, const std::function<void()>& restore) {
    std::string setAside;
    while (true) {
        try {
            database.emplace(file);
            if (database->Run("PRAGMA quick_check(1)") != std::vector<Database::Row>{{"ok"}}) {
                throw DatabaseError("it fails its check", true);
            }
            prepare();
            // Comes last, so that a file which fails the check or `prepare` is closed without its
            // log being written into it.
            database->FoldLogOnClose();
            return setAside;
        } catch (const DatabaseError& error) {
            database.reset();
            if (!error.IsDamage() || !setAside.empty()) {
                throw PlatformError(fmt::format("{} cannot be opened: {}", file.string(), error.what()));
            }
            setAside = SetAside(file);
            // The log must leave with its database, or SQLite could apply it to the new file of
            // the same name.
            for (const char* companion : {"-wal", "-shm"}) {
                std::error_code missing;
                std::filesystem::rename(file.string() + companion, setAside + companion, missing);
            }
            // Straight after setting it aside, so that a kill leaves little time with neither file in place.
            if (restore) restore();
            Log::Error("{} is damaged ({}), and was set aside as {}", file.string(), error.what(), setAside);
        }
    }
}

}  // namespace velorun
