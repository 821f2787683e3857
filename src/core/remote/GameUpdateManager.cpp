/*
 * Compares the application's version with the lowest one the server accepts, and shows an update
 * popup when it is older. The check waits for both the server's data and the texts, since it needs
 * the first to decide and the second to fill the popup.
 */
#include "core/remote/GameUpdateManager.hpp"

#include <charconv>
#include <ranges>

#include "core/localization/ILocalizationManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "core/web/IWebManager.hpp"
#include "engine/time/Timers.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/MessagePopup.hpp"
#include "platform/device/IDevice.hpp"

namespace velorun {

namespace {

// Splits at the dots: "1.4.2" gives 1, 4 and 2. A piece must be a number to its last character, so
// "1.4b" and "1..2" give nothing.
std::optional<std::vector<int>> Pieces(std::string_view version) {
    std::vector<int> pieces;
    for (const auto piece : std::views::split(version, '.')) {
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), pieces.emplace_back());
        if (error != std::errc() || end != piece.end()) return std::nullopt;
    }
    return pieces;
}

}  // namespace

bool GameUpdateManager::IsOlder(std::string_view current, std::string_view required) {
    const auto have = Pieces(current);
    auto need = Pieces(required);
    if (!have || !need) return false;
    // Vector comparison counts a shorter list as less, so the lengths are made equal first. For
    // 1.4.2 against 1.5, `need` becomes 1, 5, 0 and the answer is true. For 1.4 against 1.4.2 it
    // is cut to 1, 4 and the answer is false.
    need->resize(have->size());
    // Compares numbers, not text, so 1.9 is older than 1.10.
    return *have < *need;
}

void GameUpdateManager::Initialize() {
    OnceWhen(
        *this, [this] { return _server->Data().Value() && _texts->Loaded().Value(); }, [this] { Check(); });
}

void GameUpdateManager::Check() {
    // Relies on the condition in `Initialize`: the pointer is not null by now.
    const ServerData& data = *_server->Data().Value();
    if (!IsOlder(_device->ApplicationVersion(), data.MinVersion)) return;
    _popups->ShowPopup<MessagePopup>([this, forced = data.ForceUpdate](MessagePopup& popup) {
        popup.Init(
            _texts->GetText("update_popup_title"), _texts->GetText("update_popup_message"),
            _texts->GetText("update_popup_btn_text"), [this] { _web->OpenStore(); }, !forced);
    });
}

}  // namespace velorun
