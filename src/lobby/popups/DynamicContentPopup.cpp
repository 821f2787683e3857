/*
 * Holds a popup back until its two pictures have come. Init starts both downloads, Show waits for
 * both sprites, and Hide ends the jobs that are left. Init has to run as well as Show, since it is
 * what fetches the pictures.
 */
#include "lobby/popups/DynamicContentPopup.hpp"

#include "core/assets/ImageDownloader.hpp"

namespace velorun {

const ComponentType<DynamicContentPopup> DynamicContentPopupType;

void DynamicContentPopup::Init(const std::string& bgUrl, const std::string& buttonUrl, Action buttonAction,
                               bool closeButtonActive) {
    // Either download may fail, and the error text is ignored: one missing picture is enough to
    // give up.
    const auto giveUp = [this](const std::string&) { Hide(); };
    ImageDownloader::Download(
        _downloads, bgUrl, [this](const SpritePtr& sprite) { SetPanelImage(sprite); }, giveUp);
    ImageDownloader::Download(
        _downloads, buttonUrl, [this](const SpritePtr& sprite) { SetButtonImage(sprite); }, giveUp);
    SetCloseButtonActive(closeButtonActive);
    Wire(*_button, _wiring, std::move(buttonAction));
}

// Both pictures fit their content, so they take the size of their sprites.
void DynamicContentPopup::SetPanelImage(const SpritePtr& sprite) const {
    _panelImage->SetSprite(sprite);
}
void DynamicContentPopup::SetButtonImage(const SpritePtr& sprite) const {
    _buttonImage->SetSprite(sprite);
}

void DynamicContentPopup::Show(Action onComplete) {
    // The wait belongs to _downloads, like the downloads themselves, so Hide can end a show that
    // is still pending.
    OnceWhen(
        _downloads, [this] { return _panelImage->GetSprite() && _buttonImage->GetSprite(); },
        [this, onComplete = std::move(onComplete)] { BasePopup::Show(onComplete); });
}

void DynamicContentPopup::Hide(Action onComplete) {
    BasePopup::Hide(std::move(onComplete));
    // The fade belongs to the popup and not to _downloads, so it still runs to its end.
    _downloads.EndJobs();
}

}  // namespace velorun
