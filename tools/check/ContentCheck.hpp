#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace velorun {

/// What the checks found wrong. Each finding reads "file: key: why".
class Findings {
public:
    void Require(bool holds, std::string_view file, std::string_view key, std::string_view why);
    /// The key must be empty, or in the text table.
    void RequireText(std::string_view file, const std::string& key);
    /// Runs `read`, and counts a `ContentError` from it as a finding.
    void Attempt(const std::function<void()>& read);

    const std::set<std::string>& All() const { return _findings; }

private:
    std::set<std::string> _findings;
};

/// One feature's rules for its content. It runs inside a started game. One line in its source file:
///
///     const ContentCheck Cars(CheckCars);
struct ContentCheck {
    using Check = void (*)(Findings&);

    explicit ContentCheck(Check check);

    static Findings RunAll();
};

}  // namespace velorun
