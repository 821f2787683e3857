#pragma once

#include <string>

#include "engine/time/DateTime.hpp"
#include "engine/util/ValueExtensions.hpp"

// Dates, colours and vectors as records store them.
namespace velorun {

class Archive;

/// Stored to the second, as {"_dateTimeString": "01/04/2027 12:00:00"}.
struct SerializedDateTime {
    SerializedDateTime(DateTime value = {}) : Value(value) {}

    DateTime Value;

    void Describe(Archive& archive);
};

/// Stored as {"_colorArray": [r, g, b, a]}.
struct SerializedColor {
    SerializedColor(Color value = {}) : Value(value) {}
    operator Color() const { return Value; }

    Color Value;

    void Describe(Archive& archive);
};

struct SerializableVector3 {
    SerializableVector3(Vec3 value = {}) : X(value.x), Y(value.y), Z(value.z) {}
    operator Vec3() const { return {X, Y, Z}; }
    std::string ToString() const;

    float X;
    float Y;
    float Z;

    void Describe(Archive& archive);
};

/// A date that a record stores as plain text under `key`. The zero date is null.
void DescribeDate(Archive& archive, std::string_view key, DateTime& date);

}  // namespace velorun
