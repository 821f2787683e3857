/*
 * Turns each event into a line of JSON with its time, its name and any parameters, and appends it
 * to the log, which is renamed first when the line would bring it to the size limit.
 */
#include "platform/analytics/FileAnalytics.hpp"

#include <fstream>

#include "engine/data/Archive.hpp"
#include "platform/device/UtcClock.hpp"

namespace velorun {

namespace {

struct Parameters {
    std::vector<AnalyticsParameter> List;

    void Describe(Archive& archive) {
        for (AnalyticsParameter& parameter : List) {
            std::visit([&](auto& value) { archive(parameter.Name, value); }, parameter.Value);
        }
    }
};

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, const UtcClock& clock, std::uintmax_t maxBytes)
    : _file(std::move(file)), _clock(clock), _maxBytes(maxBytes) {}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    const std::string line = Archive::Print([&](Archive& archive) {
        archive.Derived("Time", _clock.Now().ToIso());
        archive.Derived("Event", name);
        if (!parameters.empty()) archive.Derived("Parameters", Parameters{parameters});
    });

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // With the default limit of 524288 bytes, a file of 524200 and a line of 88 are enough to
    // rename it. A missing file sets `error`, so the rename is skipped and the append creates the
    // file.
    if (!error && size + line.size() >= _maxBytes) std::filesystem::rename(_file, _file.string() + ".old", error);
    std::ofstream(_file, std::ios::app) << line << '\n';
}

}  // namespace velorun
