#include "engine/inject/Inject.hpp"
#include "engine/templates/Template.hpp"
#include "engine/ui/Button.hpp"
#include "store/ads/IAdsManager.hpp"

namespace velorun {

/// Shows its button while a video is ready and its spinner otherwise. Whoever holds it wires the button.
class WatchAdButton final : public Component {
    void Prepare() override {
        _ads->VideoAdReady().Subscribe(*this, [this](bool ready) {
            _button->SetActive(ready);
            _loading->SetActive(!ready);
        });
    }

    Child<Button> _button{*this, "watch-ad"};
    Child<Node> _loading{*this, "ad-loading"};
    Inject<IAdsManager> _ads;
};

const ComponentType<WatchAdButton> WatchAdButtonType;

}  // namespace velorun
