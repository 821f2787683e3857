/*
 * Keeps the list of checks that register themselves at start-up, and runs them into one set of
 * findings.
 */
#include "check/ContentCheck.hpp"

#include <vector>

#include <fmt/format.h>

#include "core/localization/LocalizationData.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {
namespace {

// A static inside a function exists from its first use, so checks can register from other source
// files whatever order their globals are built in.
std::vector<ContentCheck::Check>& Checks() {
    static std::vector<ContentCheck::Check> checks;
    return checks;
}

}  // namespace

void Findings::Require(bool holds, std::string_view file, std::string_view key, std::string_view why) {
    if (!holds) _findings.insert(fmt::format("{}: {}: {}", file, key, why));
}

void Findings::RequireText(std::string_view file, const std::string& key) {
    // The table is searched in lower case, so the case of a key does not matter.
    const auto& english = Assets::Shared().Config<LocalizationData>("localization/english");
    Require(key.empty() || english.Texts.contains(Utf8::ToLower(key)), file, key, "is not in the text table");
}

void Findings::Attempt(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& error) {
        _findings.insert(error.what());
    }
}

ContentCheck::ContentCheck(Check check) {
    Checks().push_back(check);
}

Findings ContentCheck::RunAll() {
    Findings findings;
    // A ContentError ends only the check that threw it; findings made before it stay.
    for (const Check check : Checks()) findings.Attempt([&] { check(findings); });
    return findings;
}

}  // namespace velorun
