#pragma once

#include <optional>
#include <string>

namespace velorun {

/// A host and a port on it.
struct Endpoint {
    std::string Host;
    int Port = 0;

    /// None for anything but a well-formed http or https address.
    static std::optional<Endpoint> FromUrl(const std::string& url);

    /// Reads "HOST:PORT".
    static std::optional<Endpoint> Parse(const std::string& text);

    bool IsLoopback() const;
};

}  // namespace velorun
