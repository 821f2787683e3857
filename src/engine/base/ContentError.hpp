#pragma once

#include <stdexcept>
#include <string>

namespace velorun {

/// A template, picture, configuration or record is missing or malformed. Reads as "where: why".
class ContentError : public std::runtime_error {
public:
    /// `where` names the file, with a line or a key when there is one.
    ContentError(const std::string& where, const std::string& why) : std::runtime_error(where + ": " + why) {}
};

}  // namespace velorun
