/*
 * Shows the player's level with a sound, and rewrites the number whenever the experience is
 * updated while the popup is there.
 */
#include "core/audio/IAudioManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class LevelUpPopup final : public BasePopup {
    void Prepare() override {
        BasePopup::Prepare();
        _xp->Updated().Subscribe(*this, [this] { SetLevel(); });
        // Sets the first text by hand, since the subscription is there for later updates.
        SetLevel();
        _audio->Play(AudioId::Marvelous);
    }

    void SetLevel() const { _levelText->SetText(std::to_string(_xp->Level())); }

    Child<Label> _levelText{*this, "level"};
    Inject<IAudioManager> _audio;
    Inject<IXpManager> _xp;
};

const ComponentType<LevelUpPopup> LevelUpPopupType;

}  // namespace velorun
