/*
 * Walks a JSON document with one visitor for both reading and writing. `Parse` and `Print` put a
 * root archive over a local document, and `Member` and `Elements` make a child archive for each
 * value they visit. A child lives only during its visit and points to its parent, which lets an
 * error spell out its path. Most `Value` overloads store the field first when writing, then run
 * the same type check in both directions. `EndRecord` has to come after a record's fields, because
 * it compares the keys present with those visited.
 */
#include "engine/data/Archive.hpp"

#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.hpp"

namespace velorun {

using Document = nlohmann::ordered_json;

struct Archive::Json {
    Document& value;
};

namespace {

/// Deeper text than any of ours would only serve to overflow the stack.
constexpr int MaxDepth = 64;

}  // namespace

Archive::Archive(Json& json, const Archive* parent, std::string name, bool reading, bool strict)
    : _json(json), _parent(parent), _name(std::move(name)), _reading(reading), _strict(strict) {}

void Archive::Parse(std::string_view text, const std::string& where, UnknownKeys unknownKeys, const Visitor& visit) {
    Document document;
    try {
        document = Document::parse(text, [&](int depth, auto, auto&) {
            if (depth > MaxDepth) throw ContentError(where, "nested too deeply");
            return true;
        });
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // The library's messages open with a bracketed tag such as
        // "[json.exception.parse_error.101] ", which is cut off here.
        throw ContentError(where, std::string(message.substr(message.find("] ") + 2)));
    }
    Json json{document};
    Archive archive(json, nullptr, where, true, unknownKeys == UnknownKeys::Reject);
    visit(archive);
}

std::string Archive::Print(const Visitor& visit) {
    Document document;
    Json json{document};
    Archive archive(json, nullptr, "", false, false);
    visit(archive);
    // Prints on one line. Bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

// Joins the names from the root down, as in "cars.json: Cars[2].Name": a colon after the source,
// nothing before an index, and a dot before other names.
std::string Archive::Where() const {
    if (!_parent) return _name;
    const char* separator = !_parent->_parent ? ": " : _name.starts_with('[') ? "" : ".";
    return _parent->Where() + separator + _name;
}

void Archive::Fail(const std::string& why) const {
    throw ContentError(Where(), why);
}
void Archive::LogDropped(const ContentError& error) {
    Log::Warning("dropped {}", error.what());
}
bool Archive::IsNull() const {
    return _json.value.is_null();
}

bool Archive::Has(std::string_view key) const {
    const auto member = _json.value.find(std::string(key));
    return member != _json.value.end() && !member->is_null();
}

void Archive::Member(std::string_view key, const Visitor& visit) {
    if (_reading) {
        if (!_json.value.is_object()) Fail("expected an object");
        // Noted before the test for null, so that a key whose value is null still counts as known.
        if (_strict) _visited.emplace_back(key);
        if (!Has(key)) return;
    }
    // When writing, this adds the key, and turns a null value into an object first. Adding a key
    // to an ordered object can move its other members, so no reference to a member may be kept
    // past its visit.
    Json json{_json.value[std::string(key)]};
    Archive member(json, this, std::string(key), _reading, _strict);
    visit(member);
}

void Archive::Elements(size_t countToWrite, const std::function<void(Archive&, size_t)>& visit) {
    // Filled with nulls at full length up front, so that no element moves while the others are
    // written.
    if (!_reading) _json.value = Document::array_t(countToWrite);
    if (!_json.value.is_array()) Fail("expected a list");
    for (size_t i = 0; i < _json.value.size(); ++i) {
        Json json{_json.value[i]};
        Archive element(json, this, fmt::format("[{}]", i), _reading, _strict);
        visit(element, i);
    }
}

std::vector<std::string> Archive::Keys() {
    // This empties the value when writing, so a map's reading loop finds no keys. `EndRecord`
    // reaches this function only in strict mode, which `Print` never uses.
    if (!_reading) _json.value = Document::object();
    if (!_json.value.is_object()) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& item : _json.value.items()) keys.push_back(item.key());
    return keys;
}

void Archive::EndRecord() {
    // A record that wrote no field would otherwise be printed as null.
    if (!_reading && IsNull()) _json.value = Document::object();
    // A record stored as a plain value, such as a text, has no keys to compare.
    if (!_strict || !_json.value.is_object()) return;
    for (const std::string& key : Keys()) {
        if (std::ranges::find(_visited, key) == _visited.end()) Fail("unknown key \"" + key + "\"");
    }
}

void Archive::Value(bool& value) {
    if (!_reading) _json.value = value;
    if (!_json.value.is_boolean()) Fail("expected true or false");
    value = _json.value;
}

void Archive::Value(std::int64_t& value) {
    if (!_reading) _json.value = value;
    if (!_json.value.is_number_integer()) Fail("expected a whole number");
    // A number above the signed range, such as 9223372036854775808, turns negative in this
    // conversion.
    if (_json.value.is_number_unsigned() && _json.value.get<std::int64_t>() < 0) Fail("out of range");
    value = _json.value;
}

void Archive::Value(int& value) {
    std::int64_t wide = value;
    Value(wide);
    if (!std::in_range<int>(wide)) Fail("out of range");
    value = int(wide);
}

void Archive::Value(double& value) {
    if (!_reading) {
        // JSON has no infinity or NaN, so a double that holds one is written as 0.
        _json.value = std::isfinite(value) ? value : 0.0;
    } else if (_json.value.is_number()) {
        value = _json.value;
    } else {
        Fail("expected a number");
    }
}

void Archive::Value(float& value) {
    // By way of its shortest text, 0.1F is written as 0.1 and not as 0.10000000149.
    double wide = 0;
    const std::string text = fmt::to_string(value);
    std::from_chars(text.data(), text.data() + text.size(), wide);
    Value(wide);
    // The margin admits the largest float's own shortest text, 3.4028235e+38, which as a double
    // lies slightly above that float.
    if (std::abs(wide) > std::numeric_limits<float>::max() * 1.0000001) Fail("out of range");
    if (_reading) value = float(wide);
}

void Archive::Value(std::string& value) {
    if (!_reading) _json.value = value;
    if (!_json.value.is_string()) Fail("expected a text");
    if (_reading) value = _json.value;
}

void Archive::Value(Vec2& value) {
    std::vector<float> pair{value.x, value.y};
    // When reading, the list overload replaces `pair` with however many numbers the text holds,
    // hence the test of its size.
    Value(pair);
    if (pair.size() != 2) Fail("expected two numbers");
    value = {pair[0], pair[1]};
}

void Archive::Value(Color& value) {
    // Rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128, written as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    std::string text =
        fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
    Value(text);
    const auto color = Color::Parse(text);
    if (!color) Fail("\"" + text + "\" is no colour");
    // Writing must leave the field alone, since the text keeps only 8 bits of each channel.
    if (_reading) value = *color;
}

void Archive::EnumValue(int& number, const Names& names, std::string_view type) {
    if (_json.value.is_string()) {
        // A name that is not in the table gives the table's size, which the test below refuses.
        number = int(std::ranges::find(names, _json.value.get<std::string>()) - names.begin());
    } else {
        Value(number);
    }
    // The cast makes a negative number huge, so one comparison covers both ends.
    if (_reading && (size_t(number) >= names.size() || names[size_t(number)].empty())) {
        Fail(fmt::format("{} is no {}", _json.value.dump(), type));
    }
}

int Archive::WholeNumber(const std::string& text) const {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing the end refuses trailing characters, as in "12x".
    if (error != std::errc() || end != text.data() + text.size()) Fail("\"" + text + "\" is no whole number");
    return number;
}

}  // namespace velorun
