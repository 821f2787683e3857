#pragma once

#include "engine/ui/Picture.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// A toast: it slides in from the top and hides itself.
class NotificationPopup final : public BasePopup {
public:
    /// An absent sprite or icon text leaves the template's.
    void Init(std::string title, std::string description, const SpritePtr& sprite, std::string iconText);
    void ChangeHideTime(float hideTime);
    void SetIcons(const std::vector<SpritePtr>& sprites) const;
    /// Starts the wait anew.
    void HideByTime();

private:
    void AnimateShow(Action onComplete) override;
    void AnimateHide(Action onComplete) override;

    Child<Node> _content{*this, "content"};
    Child<Label> _title{*this, "title"};
    Child<Label> _description{*this, "description"};
    Child<Label> _iconText{*this, "icon-text"};
    Child<Picture> _image{*this, "image"};
    Child<Node> _icons{*this, "icons"};
    float _hideTime = 5;
    Subscription _timer;
};

}  // namespace velorun
