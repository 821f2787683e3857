/*
 * Makes damaged copies of a JSON text, a list of them for each kind of damage. Some kinds cut or
 * replace the whole text; the others swap values that a regular expression finds, with one copy
 * for each field name. The text is never parsed.
 */
#include "long/Damage.hpp"

#include <map>
#include <regex>

namespace velorun {

namespace {

/// A table of texts has hundreds of names, all alike.
constexpr size_t MostFields = 40;

const std::string Number = R"(-?\d[\d.eE+-]*)";
const std::string Text = R"("(?:[^"\\]|\\.)*")";
const std::string Date = R"("\d\d/\d\d/\d{4}[^"]*")";

/// Values in a list count as one field with no name.
std::vector<std::string> Replacing(const std::string& json, const std::string& pattern, const std::string& value) {
    // Group 1 is the name and group 2 the value. The lookahead leaves the comma unread, because
    // the next value of a list needs it as its own start: in [1,2] the 2 would otherwise be
    // missed.
    const std::regex field(R"re((?:^|"(\w+)":|[\[,])\s*()re" + pattern + R"()(?=\s*(?:[,\]}]|$)))");
    std::map<std::string, std::vector<std::smatch>> matches;
    for (std::sregex_iterator it(json.begin(), json.end(), field), end; it != end; ++it)
        matches[(*it)[1]].push_back(*it);

    std::vector<std::string> copies;
    for (const auto& [name, places] : matches) {
        // The map is sorted, so beyond the limit it is the alphabetically last names that get no
        // copy.
        if (copies.size() == MostFields) break;
        std::string& copy = copies.emplace_back(json);
        // From back to front, so that the positions found in the original still hold when lengths
        // change: [1,2] becomes [1,99] and then [99,99].
        for (auto place = places.rbegin(); place != places.rend(); ++place)
            copy.replace(size_t(place->position(2)), size_t(place->length(2)), value);
    }
    return copies;
}

}  // namespace

std::vector<std::string> DamagedCopies(const std::string& json, Damage damage) {
    switch (damage) {
        // For {"a":1} these are an empty text, {"a and {"a":1 without its last brace.
        case Damage::Truncated: return {"", json.substr(0, json.size() / 2), json.substr(0, json.rfind('}'))};
        case Damage::WrongShape: return {"[]", "{}", "[[null, 1]]", "null", "true"};
        case Damage::TextForValue: return Replacing(json, Number + "|true|false", R"("x")");
        case Damage::Negative: return Replacing(json, Number, "-2147483648");
        case Damage::JustTooMany: return Replacing(json, Number, "99");
        case Damage::Billion: return Replacing(json, Number, "1000000000");
        case Damage::Largest: return Replacing(json, Number, "2147483647");
        case Damage::Beyond: return Replacing(json, Number, "1e300");
        case Damage::OddText:
            return Replacing(json, Text, '"' + std::string(5000, 'W') + R"(/../<size=9999>{9}\u0000")");
        case Damage::FirstDate: return Replacing(json, Date, R"("01/01/0001 00:00:01")");
        case Damage::LastDate: return Replacing(json, Date, R"("12/31/9999 23:59:59")");
    }
    return {};
}

}  // namespace velorun
