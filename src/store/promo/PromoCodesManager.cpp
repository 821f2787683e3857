/*
 * Takes a typed promo code through to its reward. The popup passes the code to `Redeem`, which
 * refuses a used one at once, asks the server's list through `Verify`, and on a match records the
 * code before giving its products. Each failure ends in `Refuse` with its own message. Codes are
 * compared in lower case throughout, so the spelling in the list, in the save and on the keyboard
 * may differ.
 */
#include "store/promo/PromoCodesManager.hpp"

#include <algorithm>

#include "core/localization/ILocalizationManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "core/remote/IServerManager.hpp"
#include "engine/text/Utf8.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/InputFieldPopup.hpp"
#include "lobby/popups/MessagePopup.hpp"
#include "store/promo/PromoCodeData.hpp"

namespace velorun {

void PromoCodesManager::OpenPopup() {
    _popups->ShowPopup<InputFieldPopup>([this](InputFieldPopup& popup) {
        popup.Init({.Title = _localization->GetText("promo_code"),
                    .Hint = _localization->GetText("promo_enter_the_code"),
                    .ButtonText = _localization->GetText("redeem"),
                    .OnComplete = [this](const std::string& typed) { Redeem(Utf8::ToLower(typed)); },
                    .RequiredChars = ShortestCode});
    });
}

void PromoCodesManager::Redeem(const std::string& code) {
    _popups->HidePopup<InputFieldPopup>();
    // Checked before the download, so a code known to be used needs no connection to be refused.
    if (IsUsed(code)) return Refuse("promo_code_used");

    Verify(code, [this](const PromoCodeData* promo, bool listArrived) {
        if (!promo) return Refuse(listArrived ? "promo_code_not_valid" : "promo_code_no_connection");
        // The same code may have been entered again while the list was on its way.
        if (IsUsed(promo->Code)) return Refuse("promo_code_used");
        // Recorded and saved before the products are given, so the code already counts as used
        // when `Give` runs. The list's spelling is stored, which is enough because `IsUsed`
        // ignores case.
        _repository.UsedPromoCodes.push_back(promo->Code);
        Save();
        _pendingRewards->Give(promo->Products());
    });
}

void PromoCodesManager::Verify(const std::string& code,
                               std::function<void(const PromoCodeData*, bool listArrived)> callback) {
    _server->GetPromoCodes(*this, [code = Utf8::ToLower(code), callback = std::move(callback)](const auto& file) {
        // No file means the list did not arrive, which is reported apart from a code that is not
        // in it.
        if (!file) return callback(nullptr, false);
        const auto promo = std::ranges::find(file->PromoCodes, code,
                                             [](const PromoCodeData& entry) { return Utf8::ToLower(entry.Code); });
        // The pointer leads into the downloaded list, so the callback must use it at once and not
        // keep it.
        callback(promo == file->PromoCodes.end() ? nullptr : &*promo, true);
    });
}

bool PromoCodesManager::IsUsed(const std::string& code) const {
    const auto isSame = [lower = Utf8::ToLower(code)](const std::string& used) { return Utf8::ToLower(used) == lower; };
    return std::ranges::any_of(_repository.UsedPromoCodes, isSame);
}

void PromoCodesManager::Refuse(const std::string& messageKey) const {
    _popups->ShowPopup<MessagePopup>([this, messageKey](MessagePopup& popup) {
        popup.Init(_localization->GetText("error", true), _localization->GetText(messageKey),
                   _localization->GetText("ok"), {}, true);
    });
}

}  // namespace velorun
