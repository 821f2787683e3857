#pragma once

#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class IConnectionManager;
class ILocalizationManager;
enum class ServerTrouble;

/// Shows while the game cannot have what it needs from the server, says why, and goes once it has all of it.
class NoConnectionPopup final : public BasePopup {
    void Read(const Attributes& attributes) override;
    void Prepare() override;
    void Describe(ServerTrouble trouble);
    /// The table's text, or the template's while there is no table: it comes from the server too.
    std::string Text(const char* key, const std::string& fallback) const;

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
