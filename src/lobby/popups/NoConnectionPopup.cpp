#include "lobby/popups/NoConnectionPopup.hpp"

#include "core/clock/IConnectionManager.hpp"
#include "core/localization/ILocalizationManager.hpp"

namespace velorun {

const ComponentType<NoConnectionPopup> NoConnectionPopupType;

void NoConnectionPopup::Read(const Attributes& attributes) {
    BasePopup::Read(attributes);
    attributes("unreachable-title", _unreachableTitle);
    attributes("unreachable-message", _unreachableMessage);
    attributes("damaged-title", _damagedTitle);
    attributes("damaged-message", _damagedMessage);
}

void NoConnectionPopup::Prepare() {
    BasePopup::Prepare();
    _connection->Trouble().Subscribe(*this, [this](ServerTrouble trouble) {
        if (trouble == ServerTrouble::None) return Hide();
        Describe(trouble);
    });
    _texts->Loaded().Subscribe(*this, [this](bool) { Describe(_connection->Trouble().Value()); });
}

void NoConnectionPopup::Describe(ServerTrouble trouble) {
    const bool damaged = trouble == ServerTrouble::DamagedFiles;
    _title->SetText(damaged ? Text("server_damaged_title", _damagedTitle)
                            : Text("no_connection_title", _unreachableTitle));
    _message->SetText(damaged ? Text("server_damaged_message", _damagedMessage)
                              : Text("no_connection_message", _unreachableMessage));
}

std::string NoConnectionPopup::Text(const char* key, const std::string& fallback) const {
    return _texts->HasText(key) ? _texts->GetText(key) : fallback;
}

}  // namespace velorun
