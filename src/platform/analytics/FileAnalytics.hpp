#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/analytics/IAnalytics.hpp"

namespace velorun {

class UtcClock;

/// Appends each event to a file as one line of JSON. Nothing leaves the machine.
class FileAnalytics final : public IAnalytics {
public:
    /// A file that would outgrow `maxBytes` becomes "NAME.old", in place of the one before it.
    FileAnalytics(std::filesystem::path file, const UtcClock& clock, std::uintmax_t maxBytes = 512 << 10);

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;

private:
    std::filesystem::path _file;
    const UtcClock& _clock;
    std::uintmax_t _maxBytes;
};

}  // namespace velorun
