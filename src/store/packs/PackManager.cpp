/*
 * Keeps the stock of unopened packs and draws their cards. The kinds are loaded and sorted once in
 * Initialize, and the lists handed out are filtered copies in the same order. For a draw,
 * GetDrawPool gives entries with weights, Spread repeats each by its weight, and GetPackCards
 * picks from the result at random. Adding and opening packs both end in AddPack, which saves and
 * then fires Updated. OweCards joins the two sides: it takes packs out, draws their cards and
 * hands them to the pending rewards.
 */
#include "store/packs/PackManager.hpp"

#include "core/clock/ITimeService.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

namespace {

// After the fourth pack of a day another may be earned, after the fifth none until the date
// changes.
constexpr int AdPacksADay = 5;
/// A featured entry of more cards than this is a jackpot, and has a weight of 1.
constexpr int LargestUsualFeature = 5;

// A weight of 0 keeps the entry out, so a rarity or currency without a rate cannot be drawn.
void Add(std::vector<PoolEntry>& pool, const Product& entry, int weight, bool featured = false) {
    if (weight > 0) pool.push_back({entry, weight, featured});
}

// Looks up the rate of one rarity or currency in its table. No row means 0, and of two rows for
// the same kind the first counts.
template <class Row, class Kind>
int RateOf(const std::vector<Row>& rows, Kind Row::*field, Kind kind) {
    const auto row = std::ranges::find(rows, kind, field);
    return row == rows.end() ? 0 : row->Rate;
}

/// Each entry as many times as its weight.
std::vector<Product> Spread(const std::vector<PoolEntry>& entries) {
    std::vector<Product> pool;
    // Weights of 3 for A and 1 for B give A, A, A, B, so an even pick takes A in 3 of 4 cases.
    for (const PoolEntry& entry : entries) pool.insert(pool.end(), size_t(entry.Weight), entry.Card);
    return pool;
}

}  // namespace

void PackInventory::Describe(Archive& archive) {
    archive.Count("CountOfOpenedAdPacks", CountOfOpenedAdPacks);
    archive("LastAdPackOpenDateTime", LastAdPackOpenDateTime);
    archive("Packs", Packs);
    // Brings a saved count that is out of range back into it, so AddPack starts its sum from a
    // valid stock.
    for (auto& [id, count] : Packs) count = std::clamp(count, 0, Archive::LargestCount);
}

void PackManager::Initialize() {
    Load();
    _configs = Assets::Shared().Configs<PackConfig>("pack_config");
    // Stable, so packs of equal priority keep the order in which they were loaded.
    std::ranges::stable_sort(_configs, std::greater(), &PackConfig::Priority);
    _ready.Set(true);
}

std::vector<const PackConfig*> PackManager::GetStorePacks() const {
    auto packs = _configs;
    std::erase_if(packs, [this](const PackConfig* pack) {
        return !pack->SellInStore || !pack->AvailabilityData.IsAvailable(_time->Time());
    });
    return packs;
}

std::vector<const PackConfig*> PackManager::GetStoreOrOwnedPacks() const {
    auto packs = _configs;
    const auto onSale = GetStorePacks();
    std::erase_if(packs, [&](const PackConfig* pack) {
        return GetAvailablePacksCount(pack->Id) == 0 && std::ranges::count(onSale, pack) == 0;
    });
    return packs;
}

const PackConfig& PackManager::GetPack(PackId id) const {
    const auto pack = std::ranges::find(_configs, id, &PackConfig::Id);
    // Throws for an unknown kind, so a caller can use the returned reference without a check.
    if (pack == _configs.end()) throw ContentError("config/pack_config", "there is no " + std::string(EnumName(id)));
    return **pack;
}

std::vector<PoolEntry> PackManager::GetDrawPool(const PackConfig& pack) const {
    std::vector<PoolEntry> pool;
    const auto addFeatured = [&](const Product& entry) {
        // With a rate of 20, an entry of 5 cards weighs 20 and one of 6 cards weighs 1.
        Add(pool, entry, entry.Amount() > LargestUsualFeature ? 1 : pack.FeaturedItemDropRate, true);
    };
    ArrayExtensions::ForEach(pack.FeaturedBlueprints, addFeatured);
    ArrayExtensions::ForEach(pack.FeaturedImportParts, addFeatured);
    AddOrdinaryEntries(pack, pool);
    return pool;
}

std::vector<Product> PackManager::GetPackCards(const PackConfig& pack, int count) const {
    using namespace ArrayExtensions;
    const std::vector<PoolEntry> entries = GetDrawPool(pack);
    const std::vector<Product> pool = Spread(entries);

    std::vector<PoolEntry> featured;
    std::ranges::copy_if(entries, std::back_inserter(featured), &PoolEntry::Featured);
    std::vector<Product> cards;
    // Only a count equal to CollectionBuyCount brings the sure card. At 10, ten packs give one
    // card from the featured entries and nine from the whole pool, which may turn out featured as
    // well. Nine or twenty packs draw from the whole pool alone.
    if (count == pack.CollectionBuyCount && IsNotEmpty(featured)) cards.push_back(RandomElement(Spread(featured)));
    for (const Product& card : RandomElements(pool, count - int(cards.size()))) cards.push_back(card);
    // Without this the sure card would stand first each time.
    Shuffle(cards);
    return cards;
}

void PackManager::AddOrdinaryEntries(const PackConfig& pack, std::vector<PoolEntry>& pool) const {
    const std::vector<CarId> offered = _garage->GetCarsForCurrentGarageLevel();
    for (const Blueprint& entry : pack.Blueprints) {
        // The garage level limits only blueprints, and only in packs that ask for it. Import parts
        // and currencies below are added whatever the level.
        if (pack.DropByGarageLevel && std::ranges::count(offered, entry.CarId) == 0) continue;
        Add(pool, entry, RateOf(pack.BlueprintDropRates, &DropRate::Rarity, _garage->GetRarity(entry.CarId)));
    }
    for (const ImportPartCard& entry : pack.ImportParts)
        Add(pool, entry, RateOf(pack.ImportPartsDropRates, &DropRate::Rarity, entry.Rarity));
    for (const Currency& entry : pack.Currencies)
        Add(pool, entry, RateOf(pack.CurrenciesDropRates, &CurrencyDropRate::Currency, entry.Type));
}

// The count may be negative, which is how OpenPack takes packs out. Only the upper end is limited
// here, so a caller that takes packs must first limit the count to the stock, as OpenPack does.
void PackManager::AddPack(PackId id, int count) {
    _repository.Packs[id] = std::min(GetAvailablePacksCount(id) + count, Archive::LargestCount);
    Save();
    _updated.Execute(id);
}

void PackManager::OpenPack(PackId id, int count) {
    count = std::min(count, GetAvailablePacksCount(id));
    if (count > 0) AddPack(id, -count);
}

IPendingRewards::Debt PackManager::OweCards(const PackConfig& pack, int count) {
    // Limited before anything is taken, so that the packs spent and the cards drawn agree. Asked
    // for 250 with 180 in stock, this opens 100 and leaves 80.
    count = std::min({count, GetAvailablePacksCount(pack.Id), MostPacksAtOnce});
    OpenPack(pack.Id, count);
    // With nothing to open, the debt is still made, but with no cards.
    return _pending->Owe(count > 0 ? GetPackCards(pack, count) : std::vector<Product>());
}

int PackManager::GetAvailablePacksCount(PackId id) const {
    return _repository.Packs.contains(id) ? _repository.Packs.at(id) : 0;
}

bool PackManager::IsAdPackAvailable() {
    // Any date other than that of the last ad pack puts the count back to 0. The date itself moves
    // on only in EarnAdPack.
    if (_repository.LastAdPackOpenDateTime.Value.Date() != _time->Time().Date()) {
        _repository.CountOfOpenedAdPacks = 0;
        Save();
    }
    return _repository.CountOfOpenedAdPacks < AdPacksADay;
}

void PackManager::EarnAdPack() {
    IsAdPackAvailable();  // Starts a new day's count, if it is one.
    // Count and date are set before AddPack, whose Save then writes them together with the new
    // pack. The day's limit is not enforced here, so the caller has to ask IsAdPackAvailable
    // first.
    ++_repository.CountOfOpenedAdPacks;
    _repository.LastAdPackOpenDateTime = _time->Time();
    AddPack(PackId::Ads, 1);
}

}  // namespace velorun
