/*
 * Holds one endless road's card: the labels, picture and buttons it shows, and the services it
 * asks. A card is of use only after `Init` has given it a road and a play callback; the endless
 * screen does so right after instantiating it.
 */
#pragma once

#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/widgets/TextWithMark.hpp"

namespace velorun {

class ICareerManager;
class IEndlessRacesManager;
class IGameManager;
class ILobbyController;
class ILocalizationManager;
class ISocialManager;
struct ColorsConfig;
struct EndlessLevelData;

/// The card of one endless road.
class EndlessLevelItem final : public Component {
public:
    void Init(const EndlessLevelData& data, Action onPlay);
    void UpdateLeaderboardButton() const;
    void ShowLeaderboard() const;

private:
    void Prepare() override;
    // Enabling brings just the leaderboard button up to date; the rest of the card is not
    // refreshed here.
    void OnEnable() override { UpdateLeaderboardButton(); }
    void Refresh() const;

    Child<Node> _lockedContainer{*this, "locked"};
    Child<Label> _lockedText{*this, "locked-text"};
    Child<Label> _bestText{*this, "best"};
    Child<Picture> _image{*this, "thumbnail"};
    Child<TextWithMark> _nameText{*this, "name"};
    Child<Button> _playButton{*this, "drive"};
    Child<Button> _leaderboardButton{*this, "leaderboard"};
    Inject<ColorsConfig> _colors;
    Inject<ICareerManager> _career;
    Inject<IEndlessRacesManager> _endless;
    Inject<IGameManager> _gameManager;
    Inject<ILobbyController> _lobbyController;
    Inject<ILocalizationManager> _localization;
    Inject<ISocialManager> _socialManager;
    // Not owned. The road passed in lives in the configuration's `Levels`, which must not be
    // rebuilt while cards exist.
    const EndlessLevelData* _data = nullptr;
    Action _onPlay;
};

}  // namespace velorun
