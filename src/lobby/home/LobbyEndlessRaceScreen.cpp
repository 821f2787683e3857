/*
 * Shows whether the endless races are unlocked in two places, a page and a tile, both asking the
 * same manager. Each draws its state once in Prepare and again after every unloaded game, when the
 * number of flags may have changed. Neither keeps a copy of the state, so ShowLock can be called
 * at any time.
 */
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine/util/ValueExtensions.hpp"
#include "lobby/home/LobbyScreen.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"

namespace velorun {

/// The endless races' page, with a lock until the career has enough flags.
class LobbyEndlessRaceScreen final : public LobbyScreen {
    void Prepare() override {
        _gameManager->OnGameUnloaded.Subscribe(*this, [this] { ShowLock(); });
        // The signal comes only after a game, so without this call the page would keep its
        // template's state until then.
        ShowLock();
    }

    void ShowLock() const {
        _lockedContainer->SetActive(!_endless->IsUnlocked());
        // The localised text receives the brand colour as hex text first and the number of missing
        // flags second.
        _requireText->SetText(_texts->GetFormattedUpperText("endless_flags_needed", ToHexString(_colors->BrandColor),
                                                            _endless->GetMissingFlags()));
    }

    Child<Node> _lockedContainer{*this, "locked"};
    Child<Label> _requireText{*this, "requirement"};
    Inject<IEndlessRacesManager> _endless;
    Inject<IGameManager> _gameManager;
    Inject<ILocalizationManager> _texts;
    Inject<ColorsConfig> _colors;
};

/// The endless races' home tile, with the lock and the flags that are still missing.
class EndlessPanel final : public Component {
    void Prepare() override {
        _gameManager->OnGameUnloaded.Subscribe(*this, [this] { ShowLock(); });
        ShowLock();
    }

    void ShowLock() const {
        _lockedContainer->SetActive(!_endless->IsUnlocked());
        // The opposite of the lock above, so exactly one of the two nodes is switched on after
        // each call.
        _goImage->SetActive(_endless->IsUnlocked());
        // Only the number is written here, unlike on the page, where it is part of a sentence.
        _flagsText->SetText(std::to_string(_endless->GetMissingFlags()));
    }

    Child<Node> _lockedContainer{*this, "locked"};
    Child<Node> _goImage{*this, "go"};
    Child<Label> _flagsText{*this, "missing-flags"};
    Inject<IEndlessRacesManager> _endless;
    Inject<IGameManager> _gameManager;
};

const ComponentType<LobbyEndlessRaceScreen> LobbyEndlessRaceScreenType;
const ComponentType<EndlessPanel> EndlessPanelType;

}  // namespace velorun
