/*
 * Follows the connection's trouble state: None hides the popup, and any other value puts matching
 * words into both labels. Each text is looked for in the loaded table, then in the table that the
 * game carries, then in the template's attributes.
 */
#include "lobby/popups/NoConnectionPopup.hpp"

#include "core/clock/IConnectionManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/localization/LocalizationData.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/text/Utf8.hpp"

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
    // A table that loads while the popup is open can replace fallback words, so the current
    // trouble is described again.
    _texts->Loaded().Subscribe(*this, [this](bool) { Describe(_connection->Trouble().Value()); });
}

void NoConnectionPopup::Describe(ServerTrouble trouble) {
    const bool damaged = trouble == ServerTrouble::DamagedFiles;
    _title->SetText(damaged ? Text("server_damaged_title", _damagedTitle)
                            : Text("no_connection_title", _unreachableTitle));
    _message->SetText(damaged ? Text("server_damaged_message", _damagedMessage)
                              : Text("no_connection_message", _unreachableMessage));
}

// The search is made for each key on its own, so the title and the message may come from different
// sources.
std::string NoConnectionPopup::Text(const char* key, const std::string& fallback) const {
    if (_texts->HasText(key)) return _texts->GetText(key);
    const LocalizationData* carried = CarriedTable();
    if (!carried) return fallback;
    const auto text = carried->Texts.find(key);
    return text != carried->Texts.end() ? text->second : fallback;
}

const LocalizationData* NoConnectionPopup::CarriedTable() const {
    // The locale is lowercased to form the asset key: "en-US" gives "server/localization/en-us".
    const std::string key = "server/localization/" + Utf8::ToLower(_texts->CurrentLocale());
    const LocalizationData* table = nullptr;
    if (Assets::Shared().Has(key, ".json")) {
        // A table that fails to load leaves the pointer null, and Text then uses its fallback.
        Assets::Attempt([&] { table = &Assets::Shared().Config<LocalizationData>(key); });
    }
    return table;
}

}  // namespace velorun
