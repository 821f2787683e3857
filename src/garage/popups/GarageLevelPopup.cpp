/*
 * Lists the garage levels in a scrolling popup. The popup creates one item per level, in the order
 * the garage gives them, and scrolls to the player's own. Each item compares its level with the
 * player's to decide whether it looks passed, current or locked, and adds a card for each of its
 * cars.
 */
#include "core/localization/EnumExtensions.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/cards/Card.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "store/packs/PackItem.hpp"

namespace velorun {

/// One garage level: the cars whose blueprints it puts into packs, and its reward.
class GarageLevelItem final : public Component {
public:
    // Call it once per item, since each call adds cards without removing earlier ones.
    void Init(const GarageLevel& level) const {
        const int current = _garage->GetGarageLevel();
        // With the player at level 5, level 4 is marked unlocked, 5 current, and 6 locked with its
        // reward on view. The three cases exclude one another.
        const bool locked = current < level.Level;
        _lockedContainer->SetActive(locked);
        _rewardPackContainer->SetActive(locked);
        _currentContainer->SetActive(current == level.Level);
        _unlockedText->SetActive(level.Level < current);

        for (const CarId car : level.Cars) {
            Card& card = Instantiate<Card>(*_cardsContainer);
            card.GetNode().Scale = {CardScale, CardScale};
            card.InitCar(car, 0);
        }
        _levelText->SetText(std::to_string(level.Level));
        _lockedText->SetText(_texts->GetFormattedText("garage_level_popup_reach", level.Level));
        // These are the player's points against the player's next level, so every item gets the
        // same text whatever its own level.
        _pointsText->SetText("<color=#CC5642>" + FormatWithCommas(_garage->GetGaragePoints()) + "</color>/" +
                             FormatWithCommas(_garage->GetGarageNextLevelPoints()));
        // The reward's container is hidden for levels already reached, so its contents are filled
        // just for locked ones.
        if (locked) ShowReward(level.RewardPack);
    }

private:
    static constexpr float CardScale = 0.565F;

    void ShowReward(const Pack& pack) const {
        // The number of packs is told by this label, while the pack picture itself is set up with
        // a fixed 1.
        _rewardPackCountText->SetText(_texts->GetFormattedText("garage_level_popup_packs", pack.Amount));
        _rewardPackNameText->SetText(GetDescription(pack.PackId) + " " + _texts->GetText("pack", true));
        _rewardPack->Init(pack, 1);
        _rewardPack->SetInfoButtonActive(true);
    }

    Child<Node> _cardsContainer{*this, "cards"};
    Child<Node> _lockedContainer{*this, "locked"};
    Child<Node> _currentContainer{*this, "current"};
    Child<Node> _rewardPackContainer{*this, "reward"};
    Child<Label> _levelText{*this, "level"};
    Child<Label> _lockedText{*this, "reach"};
    Child<Label> _unlockedText{*this, "unlocked"};
    Child<Label> _pointsText{*this, "points"};
    Child<Label> _rewardPackNameText{*this, "pack-name"};
    Child<Label> _rewardPackCountText{*this, "pack-count"};
    Child<PackItem> _rewardPack{*this, "pack"};
    Inject<IGarageManager> _garage;
    Inject<ILocalizationManager> _texts;
};

/// Every garage level, opened at the player's own.
class GarageLevelPopup final : public BasePopup {
    void Prepare() override {
        BasePopup::Prepare();
        Node& list = _levels->Content();
        for (const GarageLevel& level : _garage->GetGarageLevels()) Instantiate<GarageLevelItem>(list).Init(level);
        // Levels count from 1 and children from 0, so level 4 scrolls to child 3. This needs the
        // items to exist already, the list to start at level 1 without gaps, and no other children
        // ahead of them.
        _levels->SetOffset(_levels->OffsetOf(list.ChildAt(size_t(_garage->GetGarageLevel() - 1)), {0, 1}));
    }

    Child<ScrollView> _levels{*this, "levels"};
    Inject<IGarageManager> _garage;
};

const ComponentType<GarageLevelItem> GarageLevelItemType;
const ComponentType<GarageLevelPopup> GarageLevelPopupType;

}  // namespace velorun
