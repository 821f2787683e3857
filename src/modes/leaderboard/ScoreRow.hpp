#pragma once

#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Picture.hpp"
#include "platform/gameservices/IGameServices.hpp"

namespace velorun {

class IAccountManager;
struct ColorsConfig;

/// One score of the leaderboard screen (the special event's own board has the `LeaderboardItem`). The template lists
/// the first places' medals: `<medal color="coin"/>`.
class ScoreRow final : public Component {
public:
    void Init(const LeaderboardScore& score, size_t index);
    void InitUser(const UserProfile& profile) const;

    const std::string& UserId() const { return _userId; }

private:
    void Read(const Attributes& attributes) override;
    bool IsOwn() const;

    Child<Panel> _bg{*this, "."};
    Child<Picture> _medal{*this, "medal"};
    Child<Label> _positionText{*this, "position"};
    Child<Label> _playerText{*this, "player"};
    Child<Label> _scoreText{*this, "score"};
    Inject<ColorsConfig> _colorsConfig;
    Inject<IAccountManager> _accountManager;
    std::vector<Color> _medalColors;
    std::string _userId;
};

}  // namespace velorun
