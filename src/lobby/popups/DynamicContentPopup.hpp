#pragma once

#include "engine/ui/Picture.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// A popup whose two pictures are downloaded. It shows once both have come, and hides itself when one cannot.
class DynamicContentPopup final : public BasePopup {
public:
    void Init(const std::string& bgUrl, const std::string& buttonUrl, Action buttonAction, bool closeButtonActive);
    void SetPanelImage(const SpritePtr& sprite) const;
    void SetButtonImage(const SpritePtr& sprite) const;

    void Show(Action onComplete) override;
    void Hide(Action onComplete = {}) override;

private:
    Child<Button> _button{*this, "action"};
    Child<Picture> _panelImage{*this, "panel-image"};
    Child<Picture> _buttonImage{*this, "button-image"};
    Subscription _wiring;
    Owner _downloads;
};

}  // namespace velorun
