/*
 * Dresses the popup for one message: its picture, which buttons show, and the text and action of
 * the enter button.
 */
#include "store/messages/CrmPopup.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "store/messages/CrmData.hpp"

namespace velorun {

const ComponentType<CrmPopup> CrmPopupType;

void CrmPopup::Init(const CrmData& data, SpritePtr picture, Action onEnter) {
    _backgroundImage->SetSprite(std::move(picture));
    // With neither button there would be no way out.
    SetCloseButtonActive(data.HasCloseButton || !data.HasEnterButton);
    _enterButton->SetActive(data.HasEnterButton);

    // A key that the localization knows wins over the plain text. With neither, the button keeps
    // the text it already has.
    if (_localization->HasText(data.ButtonTextKey)) {
        _enterButton->SetText(_localization->GetText(data.ButtonTextKey));
    } else if (!data.ButtonText.empty()) {
        _enterButton->SetText(data.ButtonText);
    }
    // An empty action is not subscribed, so a click never calls an empty function.
    if (onEnter) _enterButton->Clicked.Subscribe(*this, std::move(onEnter));
}

}  // namespace velorun
