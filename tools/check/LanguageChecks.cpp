/*
 * Compares each language's table with the English one in both directions: each English key must be
 * translated with the same placeholders, and no table may have a key that English lacks.
 */
#include <regex>
#include <set>

#include "check/ContentCheck.hpp"
#include "core/localization/LocalizationData.hpp"
#include "core/remote/ServerData.hpp"
#include "engine/assets/Assets.hpp"

namespace velorun {
namespace {

// Gives a set, so order and repetition do not count: "{0} of {1}" matches "{1}: {0}, {0}", but not
// "{0}".
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

void CheckLanguages(Findings& findings) {
    Assets& assets = Assets::Shared();
    const auto& server = assets.Config<ServerData>("server/qx_config");
    findings.Require(server.Languages.size() == server.LanguageKeys.size(), "server/qx_config.json", "Languages",
                     "needs one name for each of LanguageKeys");

    const auto table = [&](const std::string& language) {
        // The return type is plain auto, so each call hands back a copy of the table.
        return assets.Config<LocalizationData>("server/localization/" + language).Texts;
    };
    const auto english = table(LocalizationData::DefaultLocale);
    for (const std::string& language : server.LanguageKeys) {
        const std::string file = "server/localization/" + language + ".json";
        const auto texts = table(language);
        for (const auto& [key, text] : english) {
            const auto translation = texts.find(key);
            findings.Require(translation != texts.end(), file, key, "is missing");
            // A missing key passes here, as it already has its finding and there is no translation
            // to read.
            findings.Require(translation == texts.end() || Placeholders(translation->second) == Placeholders(text),
                             file, key, "has other placeholders than in English");
        }
        // Catches keys that were renamed or dropped in English but left behind in a translation.
        for (const auto& [key, text] : texts) findings.Require(english.contains(key), file, key, "is not in English");
    }
}

const ContentCheck Languages(CheckLanguages);

}  // namespace
}  // namespace velorun
