/*
 * Shows the player's profile. Name, garage level and sign-in state are subscribed to and keep up
 * with changes, while XP, garage points and the car are read once in Prepare. Signed-in players
 * see their id and the leaderboard button, others the sign-in container.
 */
#include "core/account/IAccountManager.hpp"
#include "core/flow/GameOptions.hpp"
#include "core/social/ISocialManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "lobby/widgets/CarContainer.hpp"
#include "store/promo/IPromoCodesManager.hpp"

namespace velorun {

class ProfileScreen final : public BaseScreen {
    void Prepare() override {
        // The name is the player's own text, so it is set as plain text, unlike the points label,
        // whose text carries a colour tag.
        _account->Name().Subscribe(*this, [this](const std::string& name) { _nameText->SetPlainText(name); });
        _xpLevelText->SetText(std::to_string(_xp->Level()));
        _xpBar->SetFill(_xp->Progress());
        _garage->Level().Subscribe(*this, [this](int level) { _garageLevelText->SetText(std::to_string(level)); });
        ShowGaragePoints();
        _car->Init(_garage->GetLastUsedCarConfig());

        _social->IsAuthenticated().Subscribe(*this, [this](bool signedIn) {
            // Read in the callback and not once in Prepare, so the id is fetched again whenever
            // the sign-in state changes.
            _playerIdText->SetPlainText(_account->Id());
            _playerIdText->SetActive(signedIn);
            _leaderboardButton->SetActive(signedIn);
            _signInContainer->SetActive(!signedIn);
        });
        _leaderboardButton->Clicked.Subscribe(*this, [this] { _social->Show(); });
        _promoCodeButton->Clicked.Subscribe(*this, [this] { _promoCodes->OpenPopup(); });
        _developerButton->SetActive(_options->Developer);
    }

    void ShowGaragePoints() const {
        const int points = _garage->GetGaragePoints();
        const int next = _garage->GetGarageNextLevelPoints();
        // 1250 points with 2000 for the next level read as "1,250/2,000", the second number in
        // white. At the highest level only the points are shown.
        _garagePointsText->SetText(FormatWithCommas(points) +
                                   (_garage->IsGarageLevelMax() ? "" : "/<color=#ffffff>" + FormatWithCommas(next)));
        // The casts keep the fraction, so 1250 of 2000 fills 0.625 and not 0. The lower bound of 1
        // avoids a division by zero.
        _garageBar->SetFill(float(points) / float(std::max(next, 1)));
    }

    Child<Label> _nameText{*this, "name"};
    Child<Label> _playerIdText{*this, "player-id"};
    Child<Label> _xpLevelText{*this, "xp-level"};
    Child<Panel> _xpBar{*this, "xp-bar/fill"};
    Child<Label> _garageLevelText{*this, "level"};
    Child<Label> _garagePointsText{*this, "points"};
    Child<Panel> _garageBar{*this, "garage-bar/fill"};
    Child<CarContainer> _car{*this, "car"};
    Child<Node> _signInContainer{*this, "signed-out"};
    Child<Button> _leaderboardButton{*this, "leaderboards"};
    Child<Button> _promoCodeButton{*this, "promo"};
    Child<Node> _developerButton{*this, "developer"};
    Inject<GameOptions> _options;
    Inject<IAccountManager> _account;
    Inject<IGarageManager> _garage;
    Inject<IPromoCodesManager> _promoCodes;
    Inject<ISocialManager> _social;
    Inject<IXpManager> _xp;
};

const ComponentType<ProfileScreen> ProfileScreenType;

}  // namespace velorun
