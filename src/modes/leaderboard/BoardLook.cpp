/*
 * Turns a board's id into its shown name and finds its picture by looking for a place whose name
 * occurs in that name.
 */
#include "modes/leaderboard/BoardLook.hpp"

#include <algorithm>
#include <cctype>

#include "core/config/EnvironmentConfig.hpp"
#include "engine/assets/Assets.hpp"

namespace velorun {

std::string BoardName(std::string id) {
    std::ranges::replace(id, '_', ' ');
    return id;
}

std::string BoardPicture(const std::string& id) {
    const std::string name = BoardName(id);
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const EnvironmentConfig* place : Assets::Shared().Configs<EnvironmentConfig>("environments")) {
        // Case is ignored and the first match wins: "miami_city_3" finds a place named "Miami
        // City". An empty place name matches nothing.
        if (std::ranges::search(name, place->Name, {}, lower, lower)) return place->Thumbnail;
    }
    return "backgrounds/special";
}

}  // namespace velorun
