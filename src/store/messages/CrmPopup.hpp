#pragma once

#include "engine/inject/Inject.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class ILocalizationManager;
struct CrmData;

/// A message from the server. Its enter button does not hide it.
class CrmPopup final : public BasePopup {
public:
    void Init(const CrmData& data, SpritePtr picture, Action onEnter);

private:
    Child<Picture> _backgroundImage{*this, "picture"};
    Child<Button> _enterButton{*this, "enter"};
    Inject<ILocalizationManager> _localization;
};

}  // namespace velorun
