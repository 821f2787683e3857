/*
 * Draws one stretch of the rating's map: its labels, the tiers and reward placed at its marks, and
 * the colours that show how far the player has come. Init has to come first, because the marks are
 * chosen and coloured relative to the start it stores.
 */
#include "modes/duel/MapItem.hpp"

#include "core/localization/EnumExtensions.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/duel/IMultiplayerManager.hpp"

namespace velorun {

namespace {

const ComponentType<TierItem> TierItemType;
const ComponentType<MapItem> MapItemType;

constexpr int LabelEvery = 500;

}  // namespace

void TierItem::Init(const TierData& data) const {
    _badge->SetSource(data.Sprite);
    _name->SetText(GetDescription(data.Tier, false));
    _name->SetColor(data.Color);
}

void MapItem::Init(int start) {
    _start = start;
    _startText->SetText(FormatWithCommas(start));
    _startText->SetActive(start % LabelEvery == 0);
    _endText->SetText(FormatWithCommas(start + Span));
    // True only for the stretch that starts at 9,900.
    _endText->SetActive(start + Span == MapEnd);
    UpdateUI();
}

Node& MapItem::MarkFor(int score) const {
    // With a start of 200, a score of 200 goes to the first mark, 201 to 299 to the middle one,
    // and 300 to the last.
    return _marks->ChildAt(score <= _start ? 0 : score < _start + Span ? 1 : 2);
}

void MapItem::InitTier(const TierData& data) const {
    Instantiate<TierItem>("MapTier", MarkFor(data.Rank)).Init(data);
}

void MapItem::InitReward(size_t index) {
    const RankReward& reward = _multiplayer->RankRewards()[index];
    Node& sign = Instantiate("MapReward", MarkFor(reward.Rank));
    const auto& product = *sign.GetInChildren<ProductItem>();
    product.Init(reward.GetReward());
    product.SetPackInfoButtonActive(true);
    // Both members have to be set before UpdateUI, which compares the index with the collected
    // count.
    _rewardIndex = index;
    _completedMark = sign.Find("collected");
    UpdateUI();
}

void MapItem::UpdateUI() const {
    for (int score = _start; const Node* mark : _marks->Children()) {
        mark->Get<Panel>()->SetColor(_multiplayer->Score() >= score ? _colors->GreenColor : Color::White);
        // For a start of 200, the marks stand for 200, 250 and 300.
        score += Span / 2;
    }
    if (_completedMark) _completedMark->SetActive(int(_rewardIndex) < _multiplayer->CollectedRewardsCount());
}

}  // namespace velorun
