/*
 * Reads the player's id and secret from a file, or makes a new pair and returns it only once it is
 * stored.
 */
#include "platform/gameservices/PlayerIdentity.hpp"

#include <sstream>

#include "engine/base/Log.hpp"
#include "platform/gameservices/GameServicesApi.hpp"
#include "platform/system/Files.hpp"
#include "platform/system/PlatformError.hpp"
#include "platform/system/Secrets.hpp"

namespace velorun {

PlayerIdentity PlayerIdentity::LoadOrMake(const std::filesystem::path& file) {
    using namespace GameServicesApi;
    PlayerIdentity identity;
    // A missing file leaves both strings empty, and they then fail the check below like damaged
    // ones.
    std::istringstream(ReadWholeFile(file).value_or("")) >> identity.Id >> identity.Secret;
    if (IsHex(identity.Id, IdDigits) && IsHex(identity.Secret, SecretDigits)) return identity;

    try {
        // Only an existing file is set aside, before the write below would replace it.
        if (std::error_code error; std::filesystem::exists(file, error)) {
            Log::Error("The player's identity is damaged, and was set aside as {}", SetAside(file).string());
        }
        identity = {RandomHex(IdDigits), RandomHex(SecretDigits)};
        if (WriteFileAtomically(file, fmt::format("{} {}\n", identity.Id, identity.Secret))) return identity;
    } catch (const PlatformError& error) {
        Log::Error("{}", error.what());
    }
    // Reached when storing failed or threw, so the fresh pair is dropped.
    return {};
}

}  // namespace velorun
