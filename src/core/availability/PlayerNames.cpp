/*
 * Draws the requested number of names at random from the PlayerNames config, relying on
 * RandomUniqueElements to prevent repeats.
 */
#include "core/availability/PlayerNames.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/util/ArrayExtensions.hpp"

namespace velorun {

std::vector<std::string> PlayerNames::GetRandomUniqueNames(int count) {
    return ArrayExtensions::RandomUniqueElements(Assets::Shared().Config<std::vector<std::string>>("PlayerNames"),
                                                 count);
}

}  // namespace velorun
