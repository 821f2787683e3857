/*
 * Builds the set of boards by walking every ".json" file under the configuration folder, at any
 * depth. A file that does not parse is logged and adds nothing, while a missing folder is an
 * error.
 */
#include "server/leaderboards/ContentBoards.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.hpp"
#include "platform/system/Files.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {

namespace fs = std::filesystem;

namespace {

/// Such as "LeaderboardId" and "EndlessLeaderboardIdAndroid".
bool NamesBoard(std::string_view key) {
    return key.ends_with("LeaderboardId") || key.ends_with("LeaderboardIdAndroid");
}

void Collect(const nlohmann::json& value, BoardIds& boards) {
    if (value.is_array()) {
        for (const nlohmann::json& item : value) Collect(item, boards);
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            // A member whose key names a board is not searched further, so a value there that is
            // empty or no string is passed over.
            if (!NamesBoard(key)) {
                Collect(member, boards);
            } else if (member.is_string() && !member.get_ref<const std::string&>().empty()) {
                boards.insert(member.get<std::string>());
            }
        }
    }
}

}  // namespace

BoardIds BoardsNamedIn(const fs::path& config) {
    std::error_code error;
    if (!fs::is_directory(config, error)) {
        throw PlatformError(fmt::format("There is no folder {} to read the leaderboards from.", config.string()));
    }
    BoardIds boards;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(config, error)) {
        if (entry.path().extension() != ".json") continue;
        const auto text = ReadWholeFile(entry.path());
        // With exceptions off, bad JSON comes back as a discarded value. That is neither an array
        // nor an object, so `Collect` takes nothing from it.
        const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (json.is_discarded()) Log::Warning("The server reads no leaderboards from {}", entry.path().string());
        Collect(json, boards);
    }
    return boards;
}

}  // namespace velorun
