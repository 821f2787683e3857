#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velorun {

/// What the checks found wrong. Each finding is printed at once, as "file: key: why".
class Findings {
public:
    void Require(bool holds, std::string_view file, std::string_view key, std::string_view why);
    /// Runs `read`, and counts a `ContentError` from it as a finding.
    void Attempt(const std::function<void()>& read);

    int Count() const { return _count; }

private:
    int _count = 0;
};

/// One feature's rules for its content. It runs inside a started game. One line in its source file:
///
///     const ContentCheck Cars(CheckCars);
struct ContentCheck {
    using Check = void (*)(Findings&);

    explicit ContentCheck(Check check);

    /// Gives the number of findings.
    static int RunAll();
};

}  // namespace velorun
