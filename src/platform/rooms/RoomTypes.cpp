#include "platform/rooms/RoomTypes.hpp"

namespace velorun {

const char* Describe(DisconnectCause cause) {
    switch (cause) {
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
