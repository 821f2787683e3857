/*
 * Turns the text of a template element's attributes into typed values. The readers go through
 * `Value`, which returns null for an absent attribute, leaving the caller's default alone, and
 * marks a present one as used. Text that does not fit ends in `Fail`, which throws with the place
 * in the template. The readers for lists, pairs and rectangles build on `SplitWords` and `Number`.
 */
#include "engine/templates/Attributes.hpp"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/ContentError.hpp"
#include "engine/templates/Theme.hpp"

namespace velorun {

namespace {

// Shares of the width and height, counted from the bottom-left corner.
constexpr std::pair<std::string_view, Vec2> NamedPoints[]{
    {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}},
};

}  // namespace

// Runs of blanks count as one, and blanks at either end give no empty words: " 1  2" gives "1" and
// "2". At the last word `end` is `npos`, which takes the rest of the text and ends the loop.
std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(Blanks); start != text.npos;) {
        const size_t end = text.find_first_of(Blanks, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

// Does not mark the attribute as used; a caller must still read it.
bool Attributes::Has(std::string_view name) const {
    return _element.Find(name) != nullptr;
}

const std::string* Attributes::Value(std::string_view name) const {
    const auto* attribute = _element.Find(name);
    if (!attribute) return nullptr;
    attribute->Used = true;
    return &attribute->Value;
}

void Attributes::Fail(std::string_view name, const std::string& why) const {
    const auto* attribute = _element.Find(name);
    // An absent attribute has no place of its own, so the element's is reported.
    if (!attribute) throw ContentError(_element.Where, fmt::format("{} {}", name, why));
    throw ContentError(attribute->Where, fmt::format("{}=\"{}\": {}", name, attribute->Value, why));
}

float Attributes::Number(std::string_view name, std::string_view word) const {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be consumed: "1.5x" stops at the "x" and fails, as do an empty word and
    // a number out of range.
    if (error != std::errc() || end != word.data() + word.size()) Fail(name, "expected a number");
    return number;
}

void Attributes::operator()(std::string_view name, std::string& value) const {
    if (const auto* text = Value(name)) value = *text;
}

void Attributes::operator()(std::string_view name, bool& value) const {
    const auto* text = Value(name);
    if (!text) return;
    // Case matters: "True" is an error.
    if (*text != "true" && *text != "false") Fail(name, "expected true or false");
    value = *text == "true";
}

void Attributes::operator()(std::string_view name, float& value) const {
    if (const auto* text = Value(name)) value = Number(name, *text);
}

void Attributes::operator()(std::string_view name, int& value) const {
    const auto* text = Value(name);
    if (!text) return;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // "3.5" stops at the point and fails.
    if (error != std::errc() || end != text->data() + text->size()) Fail(name, "expected a whole number");
}

void Attributes::operator()(std::string_view name, std::vector<std::string>& words) const {
    if (const auto* text = Value(name)) words = SplitWords(*text);
}

void Attributes::operator()(std::string_view name, std::vector<float>& values) const {
    const auto* text = Value(name);
    if (!text) return;
    // The attribute replaces the default list rather than adding to it, so a blank one gives an
    // empty list.
    values.clear();
    for (const std::string& word : SplitWords(*text)) values.push_back(Number(name, word));
}

void Attributes::operator()(std::string_view name, Vec2& value) const {
    if (!Has(name)) return;
    const auto numbers = Required<std::vector<float>>(name);
    if (numbers.empty() || numbers.size() > 2) Fail(name, "expected one or two numbers");
    // With a single number, front and back are the same element: "2" gives (2, 2).
    value = {numbers.front(), numbers.back()};
}

void Attributes::operator()(std::string_view name, Rect& value) const {
    if (!Has(name)) return;
    const auto numbers = Required<std::vector<float>>(name);
    if (numbers.size() != 4) Fail(name, "expected left, bottom, right and top");
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Attributes::operator()(std::string_view name, Color& value) const {
    const auto* text = Value(name);
    if (!text) return;
    const auto color = _theme.FindColor(*text);
    if (!color) Fail(name, "no such colour");
    value = *color;
}

// Tries the named points, then falls back to numbers, so "top" gives (0.5, 1) and "0.25 1" is read
// as it stands. A misspelt name therefore fails with "expected a number".
void Attributes::Point(std::string_view name, Vec2& value) const {
    const auto* text = Value(name);
    if (!text) return;
    for (const auto& [word, point] : NamedPoints) {
        if (word != *text) continue;
        value = point;
        return;
    }
    (*this)(name, value);
}

// Drops hyphens and capitalises the first letter and each one after a hyphen: "out-quad" becomes
// "OutQuad", and "OutQuad" stays as it is. The attribute must exist, since the value is
// dereferenced unchecked; the enum reader asks `Has` first.
std::string Attributes::MemberName(std::string_view name) const {
    std::string member;
    char previous = '-';
    for (const char letter : *Value(name)) {
        // The cast matters because `toupper` is undefined for negative values other than `EOF`.
        if (letter != '-') member += previous == '-' ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
        previous = letter;
    }
    return member;
}

// Looks at direct children only and keeps their order. The rows refer to the elements and the
// theme, which must outlive them.
std::vector<Attributes> Attributes::Rows(std::string_view name) const {
    std::vector<Attributes> rows;
    for (const Element& child : _element.Children) {
        if (child.Name == name) rows.emplace_back(child, _theme);
    }
    return rows;
}

}  // namespace velorun
