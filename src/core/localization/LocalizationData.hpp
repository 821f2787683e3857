#pragma once

#include <map>
#include <string>

#include "engine/data/Archive.hpp"

namespace velorun {

/// One language's texts, by lower-case key.
struct LocalizationData {
    static constexpr const char* DefaultLocale = "english";

    std::map<std::string, std::string, std::less<>> Texts;

    void Describe(Archive& archive) { archive.Required("Texts", Texts); }
};

}  // namespace velorun
