/*
 * Describes the machine to the game, borrowing the clock and the desktop, which must both outlive
 * it.
 */
#pragma once

#include "platform/device/IDevice.hpp"

namespace velorun {

class Desktop;
class UtcClock;

class DesktopDevice final : public IDevice {
public:
    DesktopDevice(std::filesystem::path dataFolder, const UtcClock& clock, Desktop& desktop);

    const std::string& UniqueId() const override { return _uniqueId; }
    std::string PlatformName() const override;
    std::string ApplicationVersion() const override;
    DateTime UtcNow() const override;
    const std::filesystem::path& DataFolder() const override { return _dataFolder; }
    bool OpenUrl(const std::string& url) override;
    void CopyToClipboard(const std::string& text) override;

private:
    std::filesystem::path _dataFolder;
    const UtcClock& _clock;
    Desktop& _desktop;
    // Declared after `_dataFolder`, because members are initialised in order of declaration and
    // the id is read from a file in that folder.
    std::string _uniqueId;
};

}  // namespace velorun
