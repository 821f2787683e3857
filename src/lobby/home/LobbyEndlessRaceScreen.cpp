#include "core/flow/IGameManager.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/home/LobbyScreen.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"

namespace velorun {

/// The endless races' page, with a lock until the career has enough flags.
class LobbyEndlessRaceScreen final : public LobbyScreen {
    void Prepare() override {
        _requireText->SetText(std::to_string(_endless->GetNeededFlags()) + " CAREER FLAGS");
        _gameManager->OnGameUnloaded.Subscribe(*this, [this] { ShowLock(); });
        ShowLock();
    }

    void ShowLock() const { _lockedContainer->SetActive(!_endless->IsUnlocked()); }

    Child<Node> _lockedContainer{*this, "locked"};
    Child<Label> _requireText{*this, "requirement"};
    Inject<IEndlessRacesManager> _endless;
    Inject<IGameManager> _gameManager;
};

const ComponentType<LobbyEndlessRaceScreen> LobbyEndlessRaceScreenType;

}  // namespace velorun
