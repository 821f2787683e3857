/*
 * Turns messages into bytes and back. Each record has one Fields function, which Writer and Reader
 * both run, so the order on the wire cannot differ between them. Texts, lists and maps start with
 * a two-byte length, and variants with the index of the kind they hold. Only reading enforces the
 * ranges: any failure marks the whole packet invalid, and Decode then returns nothing.
 */
#include "platform/rooms/RoomProtocol.hpp"

#include <bit>
#include <cmath>
#include <concepts>

namespace velorun::RoomProtocol {

namespace {

// Ignores const, because Writer passes const records and Reader passes ones it can fill.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// The fields of each record in their order on the wire, and their ranges. Writing and reading share them.

void Fields(auto& wire, Is<Move> auto& move) {
    auto& [position, angle] = move.Pose;
    wire(move.ViewId, move.Milliseconds, position.x, position.y, angle);
    wire.Require(move.ViewId >= 0);
    for (const float value : {position.x, position.y, angle}) wire.Require(std::abs(value) <= MaxPoseValue);
}

void Fields(auto& wire, Is<Join> auto& join) {
    wire(join.Nickname, join.Options.MaxPlayers, join.Options.Properties);
    wire.Require(join.Nickname.size() <= MaxNicknameBytes);
    wire.Require(join.Options.MaxPlayers >= MinPlayers && join.Options.MaxPlayers <= MaxPlayers);
}

void Fields(auto& wire, Is<Raise> auto& raise) {
    wire(raise.Options.To, raise.Options.AddToRoomCache, raise.Code, raise.Content);
}

void Fields(auto& wire, Is<RoomPlayer> auto& player) {
    wire(player.Number, player.Nickname);
    wire.Require(player.Number >= 1 && player.Number <= MaxPlayerNumber && player.Nickname.size() <= MaxNicknameBytes);
}

void Fields(auto& wire, Is<Joined> auto& joined) {
    wire(joined.Players, joined.Properties);
    wire.Require(!joined.Players.empty() && std::ssize(joined.Players) <= MaxPlayers);
}

void Fields(auto& wire, Is<Entered> auto& entered) {
    wire(entered.Player);
}

void Fields(auto& wire, Is<Left> auto& left) {
    wire(left.Player);
}

void Fields(auto& wire, Is<RoomEvent> auto& event) {
    wire(event.Sender, event.FromMaster, event.Code, event.Content);
}

/// Lengths of texts, lists and maps.
using Length = std::uint16_t;

class Writer {
public:
    void operator()(const auto&... values) { (Write(values), ...); }
    // Does nothing, but must exist because the shared Fields functions call it.
    static void Require(bool /*inRange*/) {}

    Packet Bytes;

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            const auto bits = static_cast<std::uint32_t>(value);
            // Lowest byte first: the 16-bit value 0x1234 goes out as 0x34, 0x12.
            for (std::size_t byte = 0; byte < sizeof(T); ++byte) Bytes.push_back((bits >> (8 * byte)) & 0xFF);
        } else if constexpr (std::ranges::range<T>) {
            Write(static_cast<Length>(value.size()));
            for (const auto& element : value) Write(element);
        } else {
            Fields(*this, value);
        }
    }

    void Write(float value) { Write(std::bit_cast<std::uint32_t>(value)); }
    // A property is a pair and has no Fields function, so its name and value are written in turn.
    void Write(const RoomProperties::value_type& property) { (*this)(property.first, property.second); }

    template <class... Kinds>
    void Write(const std::variant<Kinds...>& value) {
        // The index is part of the format, so reordering a variant's kinds changes what the bytes
        // mean.
        Write(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& held) { this->Write(held); }, value);
    }
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    void operator()(auto&... values) { (Read(values), ...); }
    // Once false, this stays false, so a later good value cannot hide an earlier bad one.
    void Require(bool inRange) { _valid = _valid && inRange; }
    // Bytes left over also make the packet invalid.
    bool ReadItAll() const { return _valid && _rest.empty(); }

private:
    template <std::integral T>
    T Take() {
        Require(_rest.size() >= sizeof(T));
        // After a failure every number reads as 0, including lengths, so the remaining reads
        // finish quickly without touching the bytes.
        if (!_valid) return 0;
        std::uint32_t bits = 0;
        for (std::size_t byte = 0; byte < sizeof(T); ++byte) bits |= std::uint32_t{_rest[byte]} << (8 * byte);
        _rest = _rest.subspan(sizeof(T));
        return static_cast<T>(bits);
    }

    template <class T>
    void Read(T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, Receivers>) {
            const auto choice = Take<std::uint8_t>();
            // Any other byte would become a value that the type does not name.
            Require(choice <= 1);
            value = static_cast<T>(choice);
        } else if constexpr (std::is_integral_v<T>) {
            value = Take<T>();
        } else if constexpr (std::ranges::range<T>) {
            // Stops at the first failure, so a length of 65,535 in a short packet adds elements
            // only until the bytes run out.
            for (auto left = Take<Length>(); left > 0 && _valid; --left) {
                value.push_back({});
                Read(value.back());
            }
        } else {
            Fields(*this, value);
        }
    }

    void Read(float& value) {
        value = std::bit_cast<float>(Take<std::uint32_t>());
        // Refuses infinities and NaN, which the bit pattern could otherwise bring in.
        Require(std::isfinite(value));
    }

    void Read(RoomProperties& properties) {
        for (auto left = Take<Length>(); left > 0 && _valid; --left) {
            std::string name;
            Read(name);
            // A name that comes twice lands in the same entry, so the map can end up smaller than
            // the length says.
            Read(properties[name]);
        }
    }

    template <class... Kinds>
    void Read(std::variant<Kinds...>& value) {
        const std::size_t kind = Take<std::uint8_t>();
        Require(kind < sizeof...(Kinds));
        // Finds the type for a number known only at run time: the fold counts through the kinds
        // and fills in the one that matches. In a Message, 1 matches Join. An index past the end
        // matches none and has already failed the check above.
        std::size_t index = 0;
        ((index++ == kind ? Read(value.template emplace<Kinds>()) : void()), ...);
    }

    std::span<const std::uint8_t> _rest;
    bool _valid = true;
};

}  // namespace

Packet Encode(const Message& message) {
    Writer writer;
    writer(message);
    return std::move(writer.Bytes);
}

std::optional<Message> Decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    Message message;
    // The message is read as a variant, so its kind comes from the first byte.
    reader(message);
    if (!reader.ReadItAll()) return std::nullopt;
    return message;
}

}  // namespace velorun::RoomProtocol
