#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ContentError.hpp"
#include "engine/base/Names.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace velorun {

/// One JSON value, being read or written. A record lists its fields once, for both directions:
///
///     void Describe(Archive& archive) { archive("Level", Level); archive("Cars", Cars); }
///
/// A missing or null key keeps the field's default. Enums are written as numbers (as names when they are a map's keys)
/// and read from either. Anything that does not fit throws a `ContentError` with the file and the path to the key.
class Archive {
public:
    /// Hand-written content is read strictly, so that a mistyped key is an error; stored and remote data are not.
    enum class UnknownKeys { Ignore, Reject };
    using Visitor = std::function<void(Archive&)>;

    static constexpr int LargestCount = 1'000'000'000;

    static void Parse(std::string_view text, const std::string& where, UnknownKeys unknownKeys, const Visitor& visit);
    static std::string Print(const Visitor& visit);

    bool IsReading() const { return _reading; }
    bool Has(std::string_view key) const;
    [[noreturn]] void Fail(const std::string& why) const;

    template <class T>
    void operator()(std::string_view key, T& field) {
        Member(key, [&](Archive& member) { member.Value(field); });
    }

    template <class T>
    void Required(std::string_view key, T& field) {
        if (_reading && !Has(key)) Fail("\"" + std::string(key) + "\" is missing");
        (*this)(key, field);
    }

    /// A number that does not read when it lies outside these bounds.
    template <class T>
    void Within(std::string_view key, T& field, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        Member(key, [&](Archive& member) {
            member.Value(field);
            if (_reading && (field < min || field > max)) member.Fail("out of range");
        });
    }

    /// A count of things: never negative, and small enough that sums of counts cannot overflow.
    void Count(std::string_view key, int& field) { Within(key, field, 0, LargestCount); }

    /// A value that follows from the others: written, and never read back.
    template <class T>
    void Derived(std::string_view key, T value) {
        if (!_reading) (*this)(key, value);
    }

    /// Reads a list from outside: an element that does not fit is logged and dropped, and the rest are kept.
    template <class T>
    void SkippingBad(std::string_view key, std::vector<T>& list) {
        if (!_reading) return (*this)(key, list);
        Member(key, [&](Archive& member) {
            list.clear();
            member.Elements(0, [&](Archive& element, size_t) {
                try {
                    T value{};
                    element.Value(value);
                    list.push_back(std::move(value));
                } catch (const ContentError& error) {
                    LogDropped(error);
                }
            });
        });
    }

    /// Reads a field from outside: a value that does not fit is logged, and the field keeps what it had.
    template <class T>
    void OrDefault(std::string_view key, T& field) {
        if (!_reading) return (*this)(key, field);
        Member(key, [&](Archive& member) {
            try {
                T value = field;
                member.Value(value);
                field = std::move(value);
            } catch (const ContentError& error) {
                LogDropped(error);
            }
        });
    }

    /// Reads a map from outside: an entry that does not fit is logged and dropped, and the rest are kept.
    template <class T, class Order>
    void SkippingBad(std::string_view key, std::map<std::string, T, Order>& map) {
        if (!_reading) return (*this)(key, map);
        Member(key, [&](Archive& member) {
            map.clear();
            for (const std::string& name : member.Keys()) {
                try {
                    T value{};
                    member(name, value);
                    map.emplace(name, std::move(value));
                } catch (const ContentError& error) {
                    LogDropped(error);
                }
            }
        });
    }

    // The value itself. A record that is stored as a plain value calls one of these from its `Describe`.
    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Vec2& value);   ///< [x, y]
    void Value(Color& value);  ///< "#RRGGBB" or "#RRGGBBAA"

    template <class Record>
    requires requires(Record& record, Archive& archive) { record.Describe(archive); }
    void Value(Record& record) {
        record.Describe(*this);
        EndRecord();
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Value(Enum& value) {
        int number = static_cast<int>(value);
        EnumValue(number, detail::MemberNames<Enum>, TypeName<Enum>());
        value = static_cast<Enum>(number);
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (_reading && !IsNull()) value.emplace();
        if (value) Value(*value);
    }

    template <class T>
    void Value(std::vector<T>& list) {
        if (_reading) list.clear();
        Elements(list.size(),
                 [&](Archive& element, size_t i) { element.Value(_reading ? list.emplace_back() : list[i]); });
    }

    template <class Key, class T, class Order>
    void Value(std::map<Key, T, Order>& map) {
        for (const std::string& name : Keys()) (*this)(name, map[KeyFrom<Key>(name)]);
        if (_reading) return;
        for (auto& [key, value] : map) (*this)(KeyText(key), value);
    }

private:
    using Names = std::array<std::string_view, detail::EnumLimit>;
    struct Json;

    Archive(Json& json, const Archive* parent, std::string name, bool reading, bool strict);

    std::string Where() const;
    bool IsNull() const;
    void Member(std::string_view key, const Visitor& visit);
    void Elements(size_t countToWrite, const std::function<void(Archive&, size_t)>& visit);
    std::vector<std::string> Keys();
    void EndRecord();
    void EnumValue(int& number, const Names& names, std::string_view type);
    int WholeNumber(const std::string& text) const;
    static void LogDropped(const ContentError& error);

    template <class Key>
    Key KeyFrom(const std::string& name) const {
        if constexpr (std::is_enum_v<Key>) {
            if (const auto key = ParseEnum<Key>(name)) return *key;
            Fail("\"" + name + "\" is no " + std::string(TypeName<Key>()));
        } else if constexpr (std::is_integral_v<Key>) {
            return WholeNumber(name);
        } else {
            return name;
        }
    }

    template <class Key>
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return std::string(EnumName(key));
        } else if constexpr (std::is_integral_v<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }

    Json& _json;
    const Archive* _parent;
    std::string _name;
    bool _reading;
    bool _strict;
    std::vector<std::string> _visited;
};

/// Reads `text` into a new `T`. `where` names the text's source in an error.
template <class T>
T FromJson(std::string_view text, const std::string& where) {
    T value{};
    Archive::Parse(text, where, Archive::UnknownKeys::Ignore, [&](Archive& archive) { archive.Value(value); });
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    // `Describe` serves both directions and so is not const, but writing changes nothing.
    return Archive::Print([&](Archive& archive) { archive.Value(const_cast<T&>(value)); });
}

}  // namespace velorun
