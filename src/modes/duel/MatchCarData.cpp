/*
 * Turns a player's car data into a flat list of room values and back. Read checks the presence,
 * type and range of what arrives, and returns nothing if a required value does not hold up.
 */
#include "modes/duel/MatchCarData.hpp"

#include "engine/base/Names.hpp"
#include "engine/math/Rect.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {

namespace {

// The positions in the list that Write builds: the two orders have to stay the same.
enum Field { X, Y, Angle, View, Model, Driver, Rating };

/// In metres.
constexpr Rect TrackBounds{{-500, -2000}, {20'000, 2000}};

template <class T>
const T* Get(const RoomEvent& event, Field field) {
    // A missing value and one of another type both give null.
    return size_t(field) < event.Content.size() ? std::get_if<T>(&event.Content[field]) : nullptr;
}

std::string OneShortLine(std::string_view name) {
    std::u32string letters = Utf8::Decode(Utf8::Prefix(name, MatchCarData::MaxNameLength));
    // Drops control characters such as line breaks and tabs.
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    return Utf8::Encode(letters);
}

}  // namespace

bool IsOnTrack(const Pose& pose) {
    return TrackBounds.Contains(pose.Position);
}

std::vector<RoomValue> MatchCarData::Write() const {
    return {Start.Position.x, Start.Position.y, Start.Angle, ViewId, int(CarId), OneShortLine(Name), Score};
}

std::optional<MatchCarData> MatchCarData::Read(const RoomEvent& event) {
    const auto* x = Get<float>(event, X);
    const auto* y = Get<float>(event, Y);
    const auto* view = Get<int>(event, View);
    const auto* model = Get<int>(event, Model);
    const auto* name = Get<std::string>(event, Driver);
    const auto* score = Get<int>(event, Rating);
    // The rating may be absent and then counts as 0.
    if (!x || !y || !view || !model || !name) return {};

    // A car starts level, whatever angle was sent.
    const MatchCarData data{{{*x, *y}}, *view, velorun::CarId(*model), OneShortLine(*name), score ? *score : 0};
    const bool knownCar = *model >= 0 && *model < std::ssize(EnumValues<velorun::CarId>());
    const bool fairScore = data.Score >= 0 && data.Score <= MaxScore;
    // The view id must belong to the sender, so a player can only describe their own car.
    if (!knownCar || !fairScore || !IsOnTrack(data.Start) || ViewOwner(data.ViewId) != event.Sender) return {};
    return data;
}

}  // namespace velorun
