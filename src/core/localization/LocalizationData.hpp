#pragma once

#include <map>
#include <string>

#include "engine/data/Archive.hpp"

namespace velorun {

/// One language's texts, by lower-case key. A text that does not read is dropped, and its key shows blank.
struct LocalizationData {
    static constexpr const char* DefaultLocale = "english";

    std::map<std::string, std::string, std::less<>> Texts;

    void Describe(Archive& archive) {
        if (archive.IsReading() && !archive.Has("Texts")) archive.Fail("\"Texts\" is missing");
        archive.SkippingBad("Texts", Texts);
    }
};

}  // namespace velorun
