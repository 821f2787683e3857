/*
 * Describes dates, colours and vectors for an archive, with the same code for reading and writing.
 * Dates go through a string and colours through a list, so both are converted on the way.
 */
#include "core/preferences/Serialized.hpp"

#include <fmt/format.h>

#include "engine/data/Archive.hpp"

namespace velorun {

void DescribeDate(Archive& archive, std::string_view key, DateTime& date) {
    std::optional<std::string> text;
    if (!archive.IsReading() && !date.IsZero()) text = date.ToString();
    archive(key, text);
    // A null or empty text leaves the date as the caller had it.
    if (!archive.IsReading() || !text || text->empty()) return;
    const auto parsed = DateTime::Parse(*text);
    // Fail must not return here, since the next line uses the parsed value.
    if (!parsed) archive.Fail("\"" + *text + "\" is no date");
    date = *parsed;
}

void SerializedDateTime::Describe(Archive& archive) {
    DescribeDate(archive, "_dateTimeString", Value);
}

void SerializedColor::Describe(Archive& archive) {
    std::vector<float> channels{Value.r, Value.g, Value.b, Value.a};
    archive("_colorArray", channels);
    // A short list is filled up with zeros: [1, 0.5] reads as red 1, green 0.5, blue 0 and alpha
    // 0.
    channels.resize(4);
    Value = {Clamp01(channels[0]), Clamp01(channels[1]), Clamp01(channels[2]), Clamp01(channels[3])};
}

std::string SerializableVector3::ToString() const {
    return fmt::format("[{}, {}, {}]", X, Y, Z);
}

void SerializableVector3::Describe(Archive& archive) {
    archive("X", X);
    archive("Y", Y);
    archive("Z", Z);
}

}  // namespace velorun
