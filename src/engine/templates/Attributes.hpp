#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Names.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"

namespace velorun {

struct Element;
class Theme;

std::vector<std::string> SplitWords(std::string_view text);

/// A template element's settings, as its components read them:
///
///     void Read(const Attributes& attributes) override { attributes("delay", _delay); }
///
/// An absent attribute keeps the member's default. A malformed one, or one that no component reads, is an error with
/// file and line.
class Attributes {
public:
    Attributes(const Element& element, const Theme& theme) : _element(element), _theme(theme) {}

    bool Has(std::string_view name) const;

    void operator()(std::string_view name, std::string& value) const;
    void operator()(std::string_view name, bool& value) const;
    void operator()(std::string_view name, int& value) const;
    void operator()(std::string_view name, float& value) const;
    /// Two numbers, or one for both.
    void operator()(std::string_view name, Vec2& value) const;
    /// Left, bottom, right, top.
    void operator()(std::string_view name, Rect& value) const;
    /// As `Theme::FindColor` reads it.
    void operator()(std::string_view name, Color& value) const;
    void operator()(std::string_view name, std::vector<float>& values) const;
    void operator()(std::string_view name, std::vector<std::string>& words) const;

    /// The member's name, as declared or as in "out-quad".
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum& value) const {
        if (!Has(name)) return;
        const auto member = ParseEnum<Enum>(MemberName(name));
        if (!member) Fail(name, "no such " + std::string(TypeName<Enum>()));
        value = *member;
    }

    template <class T>
    void operator()(std::string_view name, std::optional<T>& value) const {
        if (Has(name)) (*this)(name, value.emplace());
    }

    template <class T>
    T Or(std::string_view name, T fallback) const {
        (*this)(name, fallback);
        return fallback;
    }

    template <class T>
    T Required(std::string_view name) const {
        if (!Has(name)) Fail(name, "is missing");
        T value{};
        (*this)(name, value);
        return value;
    }

    /// A point of a rectangle: "center", "top", "bottom-left" and so on, or two shares.
    void Point(std::string_view name, Vec2& value) const;

    /// The lower-case child elements of this name, which hold lists of settings.
    std::vector<Attributes> Rows(std::string_view name) const;

    /// Reads one word of the attribute `name` as a number.
    float Number(std::string_view name, std::string_view word) const;
    [[noreturn]] void Fail(std::string_view name, const std::string& why) const;

private:
    const std::string* Value(std::string_view name) const;
    std::string MemberName(std::string_view name) const;

    const Element& _element;
    const Theme& _theme;
};

}  // namespace velorun
