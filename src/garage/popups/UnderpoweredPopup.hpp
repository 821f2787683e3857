#pragma once

#include "engine/ui/Picture.hpp"
#include "engine/ui/Toggle.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "modes/career/RecommendedRank.hpp"

namespace velorun {

class IGameManager;
class IPreferencesService;

/// Warns that the selected car is below the rank that a career race recommends.
class UnderpoweredPopup final : public BasePopup {
public:
    /// Saved as true once the player has asked not to be warned again.
    static constexpr auto Key = "UnderpoweredPopup_NevenShowState";

    /// The popup hides before either runs.
    void Init(Action onPlayAnyway, Action onUpgrade);

private:
    Child<Label> _titleText{*this, "warning"};
    Child<Label> _rankText{*this, "rank"};
    Child<Picture> _carImage{*this, "car-picture"};
    Child<RecommendedRank> _recommendedRank{*this, "recommended"};
    Child<Toggle> _neverShowToggle{*this, "never-show"};
    Child<Button> _playAnywayButton{*this, "play-anyway"};
    Child<Button> _upgradeButton{*this, "upgrade-first"};
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<ICareerManager> _career;
    Inject<IPreferencesService> _preferences;
    Inject<ILocalizationManager> _texts;
};

}  // namespace velorun
