#include "check/ContentCheck.hpp"

#include <vector>

#include <fmt/format.h>

#include "engine/base/ContentError.hpp"

namespace velorun {
namespace {

std::vector<ContentCheck::Check>& Checks() {
    static std::vector<ContentCheck::Check> checks;
    return checks;
}

}  // namespace

void Findings::Require(bool holds, std::string_view file, std::string_view key, std::string_view why) {
    if (holds) return;
    fmt::print("{}: {}: {}\n", file, key, why);
    ++_count;
}

void Findings::Attempt(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& error) {
        fmt::print("{}\n", error.what());
        ++_count;
    }
}

ContentCheck::ContentCheck(Check check) {
    Checks().push_back(check);
}

int ContentCheck::RunAll() {
    Findings findings;
    for (const Check check : Checks()) findings.Attempt([&] { check(findings); });
    return findings.Count();
}

}  // namespace velorun
