/*
 * Shows the duel rating on a map built from equal stretches, and sells or earns tickets. Prepare
 * wires the buttons, BuildMap adds the stretches over several frames, and UpdateUI redraws from
 * the multiplayer manager whenever it reports a change. Play only sets up the race and opens the
 * garage; the search begins when a car is chosen there.
 */
#include "modes/duel/MultiplayerScreen.hpp"

#include <algorithm>

#include "core/account/IPurchaseManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/screens/GarageScreen.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "store/ads/IAdsManager.hpp"

namespace velorun {

namespace {

const ComponentType<MultiplayerScreen> MultiplayerScreenType;

constexpr int TicketsPrice = 30;
constexpr int TicketsBought = 3;
constexpr int StretchesPerFrame = 5;

}  // namespace

void MultiplayerScreen::Init(const std::any& /*parameters*/) {
    StartRoutine(*this, BuildMap());
}

void MultiplayerScreen::Prepare() {
    _priceText->SetText(FormatWithCommas(TicketsPrice));
    _playButton->Clicked.Subscribe(*this, [this] { OnPlay(); });
    _buyButton->Clicked.Subscribe(*this, [this] { Buy(); });
    _watchAdButton->Clicked.Subscribe(*this, [this] { WatchAd(); });
    _multiplayer->Updated().Subscribe(*this, [this] { UpdateUI(); });
}

void MultiplayerScreen::OnEnable() {
    UpdateUI();
    // New rewards are collected on each showing. The redraw that follows them comes through
    // Updated, once the reward popup is hidden.
    _multiplayer->CollectRewards();
}

Routine MultiplayerScreen::BuildMap() {
    for (int i = 0; i * MapItem::Span < MapItem::MapEnd; ++i) {
        AddStretch(i * MapItem::Span);
        // Spreads the work out: it pauses after the first stretch and then after every fifth, so
        // the screen can be drawn while the map is still growing.
        if (i % StretchesPerFrame == 0) co_await NextFrame();
    }
    // An earlier UpdateUI reached only the stretches that existed then, so the finished map needs
    // one more.
    UpdateUI();
}

void MultiplayerScreen::AddStretch(int start) {
    MapItem& item = *_items.emplace_back(&Instantiate<MapItem>(*_container));
    item.Init(start);

    const auto& tiers = _multiplayer->Tiers();
    const auto& rewards = _multiplayer->RankRewards();
    // The start is left out and the end belongs: if a span were 100, rank 100 would fall to the
    // stretch from 0 and rank 101 to the next. No step is then shown twice.
    const auto isHere = [start](const auto& step) { return start < step.Rank && step.Rank <= start + MapItem::Span; };
    // Rank 0 lies in no stretch by that rule, so the first tier is placed by hand.
    if (start == 0) item.InitTier(tiers.front());
    if (const auto tier = std::ranges::find_if(tiers, isHere); tier != tiers.end()) item.InitTier(*tier);
    if (const auto reward = std::ranges::find_if(rewards, isHere); reward != rewards.end()) {
        item.InitReward(size_t(reward - rewards.begin()));
    }
}

void MultiplayerScreen::UpdateUI() const {
    _ticketsText->SetText(std::to_string(_multiplayer->AvailableTickets()));
    _ticketOffers->SetActive(!_multiplayer->HasTicket());
    _playButton->SetInteractable(_multiplayer->HasTicket());

    // A rating beyond the end of the map stays at the full bar and the far edge.
    const float share = Clamp01(float(_multiplayer->Score()) / MapItem::MapEnd);
    _scrollView->SetNormalizedPosition({share, 0});
    _progressBar->SetFill(share);
    for (const MapItem* item : _items) item->UpdateUI();

    const RankReward* next = _multiplayer->NextReward();
    _scoreText->SetText(FormatWithCommas(_multiplayer->Score()));
    _nextRewardText->SetText(next ? FormatWithCommas(next->Rank) : "");
    _nextRewardCaption->SetActive(next != nullptr);
    _currentTier->Init(_multiplayer->CurrentTier());
}

void MultiplayerScreen::OnPlay() const {
    _game->GameplayType = GameplayType::Multiplayer;
    // An event that was looked at and left must not lend its cars to a rated race.
    _game->UseMaxedCar = _game->FreeTryCar = _game->DontUseFuel = false;
    // Captures the two managers and not the screen, because it runs later, from the garage.
    const auto search = [&match = *_match, &multiplayer = *_multiplayer] {
        match.Connect();
        multiplayer.UseTicket(1);
    };
    _lobby->OpenScreen<GarageScreen>({.Selection = true, .OnCarSelected = search});
}

void MultiplayerScreen::Buy() const {
    if (_purchases->Purchase(TicketsPrice, CurrencyType::Token)) _multiplayer->AddTicket(TicketsBought);
}

void MultiplayerScreen::WatchAd() {
    if (!_ads->VideoAdReady().Value()) return;
    // Drops the subscription of an earlier ad that never reported, so one completed ad cannot pay
    // two tickets.
    _video.Dispose();
    _video = _ads->RewardVideoAdCompleted().Subscribe(*this, [this](bool watched) {
        // One report ends the subscription, whether or not the ad was watched to the end.
        _video.Dispose();
        if (watched) _multiplayer->AddTicket(1);
    });
    _ads->ShowRewardVideo();
}

}  // namespace velorun
