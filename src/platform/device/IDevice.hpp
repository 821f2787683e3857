#pragma once

#include <filesystem>
#include <string>

#include "engine/time/DateTime.hpp"

namespace velorun {

/// The machine that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// Random, made at the first start and kept in the data folder.
    virtual const std::string& UniqueId() const = 0;

    /// Such as "Linux".
    virtual std::string PlatformName() const = 0;

    /// Such as "1.0.0".
    virtual std::string ApplicationVersion() const = 0;

    /// The device's own clock, which the player can set: game rules use the trusted one.
    virtual DateTime UtcNow() const = 0;

    /// Where the game keeps its files. It exists.
    virtual const std::filesystem::path& DataFolder() const = 0;

    /// Opens a page in the browser. Anything but an http or https address is refused, with false.
    virtual bool OpenUrl(const std::string& url) = 0;

    virtual void CopyToClipboard(const std::string& text) = 0;
};

}  // namespace velorun
