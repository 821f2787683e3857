/*
 * Answers questions about the machine from SDL, the given clock and the data folder, and passes
 * browser and clipboard requests on to `Desktop`. The device id is settled once, in the
 * constructor.
 */
#include "platform/device/DesktopDevice.hpp"

#include <SDL_platform.h>

#include "engine/base/Log.hpp"
#include "engine/base/Version.hpp"
#include "platform/device/UtcClock.hpp"
#include "platform/system/Desktop.hpp"
#include "platform/system/Endpoint.hpp"
#include "platform/system/Files.hpp"
#include "platform/system/Secrets.hpp"

namespace velorun {

namespace {

constexpr std::size_t IdDigits = 32;

std::string LoadOrMakeId(const std::filesystem::path& file) {
    // Only a file of exactly the expected hex digits counts, so a missing or damaged one leads to
    // a new id.
    if (const auto stored = ReadWholeFile(file); stored && IsHex(*stored, IdDigits)) return *stored;
    std::string id = RandomHex(IdDigits);
    // The id is used whatever the write reports; if nothing was stored, the next start makes
    // another.
    WriteFileAtomically(file, id);
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(std::filesystem::path dataFolder, const UtcClock& clock, Desktop& desktop)
    : _dataFolder(std::move(dataFolder)),
      _clock(clock),
      _desktop(desktop),
      _uniqueId(LoadOrMakeId(_dataFolder / "device-id")) {}

std::string DesktopDevice::PlatformName() const {
    return SDL_GetPlatform();
}

std::string DesktopDevice::ApplicationVersion() const {
    return Version();
}

DateTime DesktopDevice::UtcNow() const {
    return _clock.Now();
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (Endpoint::FromUrl(url)) return _desktop.OpenUrl(url);
    Log::Warning("Not opened, because it is no http or https address: {}", url);
    return false;
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    _desktop.CopyToClipboard(text);
}

}  // namespace velorun
