#pragma once

#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class IConnectionManager;
class ILocalizationManager;
struct LocalizationData;
enum class ServerTrouble;

/// Shows while the game cannot have what it needs from the server, says why, and goes once it has all of it.
class NoConnectionPopup final : public BasePopup {
    void Read(const Attributes& attributes) override;
    void Prepare() override;
    void Describe(ServerTrouble trouble);
    /// The table's text. Tables come from the server too, so while there is none, the copy of the player's language
    /// that the game carries speaks, or else the template.
    std::string Text(const char* key, const std::string& fallback) const;
    const LocalizationData* CarriedTable() const;

    Child<Label> _title{*this, "title"};
    Child<Label> _message{*this, "message"};
    Inject<IConnectionManager> _connection;
    Inject<ILocalizationManager> _texts;
    std::string _unreachableTitle;
    std::string _unreachableMessage;
    std::string _damagedTitle;
    std::string _damagedMessage;
};

}  // namespace velorun
