/*
 * Keeps the player's duel rating, tickets and collected rewards, and saves them as they change. A
 * search is recorded by BeginSearch and closed by EndSearch; StakeRace then records the loss in
 * advance, and HandleRaceResults replaces it with the real result. Whatever is still on record
 * when the game is unloaded or next started is settled from the repository.
 */
#include "modes/duel/MultiplayerManager.hpp"

#include <algorithm>

#include "core/flow/IGameManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "engine/assets/Assets.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "race/car/Car.hpp"
#include "store/rewards/RewardsPopup.hpp"

namespace velorun {

namespace {

constexpr int LeadPerPoint = 10;
constexpr int LeastGain = 30;
constexpr int GreatestGain = 50;
constexpr int LossPercent = 45;

}  // namespace

int RatingChange(int score, int opponentScore, bool won) {
    // A lead of 400 for the opponent gives 40 for a win and -18 for a loss. Equal scores are
    // raised to 30, and so cost 13, as the division drops the fraction.
    const int gain = std::clamp((opponentScore - score) / LeadPerPoint, LeastGain, GreatestGain);
    return won ? gain : -(gain * LossPercent / 100);
}

void MultiplayerRepository::Describe(Archive& archive) {
    archive("Tickets", Tickets);
    archive("Score", Score);
    archive("CollectedRewardsCount", CollectedRewardsCount);
    archive("Forfeit", Forfeit);
    archive("SearchCar", SearchCar);
    if (std::min({Tickets, Score, CollectedRewardsCount, Forfeit}) < 0) archive.Fail("a count is negative");
}

void MultiplayerManager::Initialize() {
    Load();
    _config = &Assets::Shared().Config<MultiplayerConfig>("MultiplayerConfig");
    // What the last run left unfinished: a search, or a race.
    if (_repository.SearchCar) EndSearch(true);
    SettleForfeit();
    _game->OnGameUnloaded.Subscribe(*this, [this] { SettleForfeit(); });
}

void MultiplayerManager::SaveAndTell() {
    Save();
    _updated.Execute();
}

void MultiplayerManager::UseTicket(int count) {
    if (!HasTicket()) return;
    _repository.Tickets = std::max(_repository.Tickets - count, 0);
    SaveAndTell();
}

void MultiplayerManager::AddTicket(int count) {
    _repository.Tickets += count;
    SaveAndTell();
}

void MultiplayerManager::CollectRewards() {
    std::vector<Product> products;
    int& collected = _repository.CollectedRewardsCount;
    // The count doubles as the index of the next reward, so rewards are taken in order and one
    // jump in rating can pay several.
    while (collected < std::ssize(RankRewards()) && RankRewards()[size_t(collected)].Rank <= Score()) {
        products.push_back(RankRewards()[size_t(collected++)].GetReward());
    }
    if (products.empty()) return;

    // The new count is saved before the products are handed over, so they are not due again if the
    // run ends in between.
    Save();
    _pendingRewards->Give(std::move(products));
    if (const BasePopup* reveal = _popups->GetPopup<RewardsPopup>()) {
        reveal->OnHide.Subscribe(*this, [this] { _updated.Execute(); });
    }
}

const RankReward* MultiplayerManager::NextReward() const {
    const auto next = std::ranges::upper_bound(RankRewards(), Score(), {}, &RankReward::Rank);
    return next == RankRewards().end() ? nullptr : &*next;
}

const TierData& MultiplayerManager::CurrentTier() const {
    // With tiers from 0 and 100, a score of 99 gets the first and 100 the second.
    return *std::prev(std::ranges::upper_bound(Tiers(), Score(), {}, &TierData::Rank));
}

void MultiplayerManager::SettleForfeit() {
    if (_repository.Forfeit == 0) return;
    // The exchange empties the forfeit as it is charged, so a second call takes nothing.
    _repository.Score = std::max(Score() - std::exchange(_repository.Forfeit, 0), 0);
    SaveAndTell();
}

void MultiplayerManager::BeginSearch(CarId car) {
    _repository.SearchCar = car;
    Save();
}

void MultiplayerManager::EndSearch(bool refund) {
    // Cleared before the refund, so one search can be refunded only once.
    const std::optional<CarId> car = std::exchange(_repository.SearchCar, {});
    if (refund && car) {
        _garage->AddFuel(*car);
        AddTicket(1);
    }
    Save();
}

void MultiplayerManager::StakeRace(int opponentScore) {
    // An older forfeit must be charged first: the next line would overwrite it, and reckons from
    // the score that is left.
    SettleForfeit();
    _repository.Forfeit = -RatingChange(Score(), opponentScore, false);
    Save();
}

void MultiplayerManager::HandleRaceResults(const Car& car, int opponentScore) {
    if (_game->GameplayType != GameplayType::Multiplayer) return;
    // The result takes the place of the stake. Left standing, the stake would be charged as well
    // when the game is unloaded.
    _repository.Forfeit = 0;
    const bool won = car.Position == 1 && !car.Failed;
    _repository.Score = std::max(Score() + RatingChange(Score(), opponentScore, won), 0);
    SaveAndTell();
}

}  // namespace velorun
