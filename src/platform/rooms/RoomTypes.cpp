/*
 * Reads float properties out of a room's map and puts a disconnect cause into words.
 */
#include "platform/rooms/RoomTypes.hpp"

namespace velorun {

std::optional<float> FloatProperty(const RoomProperties& properties, const std::string& name) {
    const auto property = properties.find(name);
    // Nothing is converted: a property stored as the int 3 gives none, while 3.0F gives 3.
    const float* value = property == properties.end() ? nullptr : std::get_if<float>(&property->second);
    return value ? std::optional(*value) : std::nullopt;
}

const char* Describe(DisconnectCause cause) {
    switch (cause) {
        // Leaves the switch for the text below, which also serves a value outside the enum.
        case DisconnectCause::Lost: break;
        case DisconnectCause::Unreachable: return "the relay cannot be reached";
        case DisconnectCause::WrongVersion: return "the relay speaks another version";
        case DisconnectCause::RelayFull: return "the relay is full";
        case DisconnectCause::BrokeProtocol: return "the protocol was broken";
        case DisconnectCause::RelayStopped: return "the relay stopped";
    }
    return "the connection was lost";
}

}  // namespace velorun
