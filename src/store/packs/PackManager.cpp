#include "store/packs/PackManager.hpp"

#include "core/clock/ITimeService.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

namespace {

constexpr int AdPacksADay = 5;
/// A featured entry of more cards than this is a jackpot, and has a weight of 1.
constexpr int LargestUsualFeature = 5;

void Add(std::vector<Product>& pool, const Product& entry, int weight) {
    pool.insert(pool.end(), size_t(weight), entry);
}

template <class Row, class Kind>
int RateOf(const std::vector<Row>& rows, Kind Row::*field, Kind kind) {
    const auto row = std::ranges::find(rows, kind, field);
    return row == rows.end() ? 0 : row->Rate;
}

}  // namespace

void PackInventory::Describe(Archive& archive) {
    archive.Count("CountOfOpenedAdPacks", CountOfOpenedAdPacks);
    archive("LastAdPackOpenDateTime", LastAdPackOpenDateTime);
    archive("Packs", Packs);
    for (auto& [id, count] : Packs) count = std::clamp(count, 0, Archive::LargestCount);
}

void PackManager::Initialize() {
    Load();
    _configs = Assets::Shared().Configs<PackConfig>("pack_config");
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

const PackConfig& PackManager::GetPack(PackId id) const {
    const auto pack = std::ranges::find(_configs, id, &PackConfig::Id);
    if (pack == _configs.end()) throw ContentError("config/pack_config", "there is no " + std::string(EnumName(id)));
    return **pack;
}

std::vector<Product> PackManager::GetPackCards(const PackConfig& pack, int count) const {
    using namespace ArrayExtensions;
    std::vector<Product> pool;
    const auto addFeatured = [&](const Product& entry) {
        Add(pool, entry, entry.Amount() > LargestUsualFeature ? 1 : pack.FeaturedItemDropRate);
    };
    ForEach(pack.FeaturedBlueprints, addFeatured);
    ForEach(pack.FeaturedImportParts, addFeatured);

    std::vector<Product> cards;
    if (count == pack.CollectionBuyCount && IsNotEmpty(pool)) cards.push_back(RandomElement(pool));
    AddOrdinaryEntries(pack, pool);
    for (const Product& card : RandomElements(pool, count - int(cards.size()))) cards.push_back(card);
    Shuffle(cards);
    return cards;
}

void PackManager::AddOrdinaryEntries(const PackConfig& pack, std::vector<Product>& pool) const {
    const std::vector<CarId> offered = _garage->GetCarsForCurrentGarageLevel();
    for (const Blueprint& entry : pack.Blueprints) {
        if (pack.DropByGarageLevel && std::ranges::count(offered, entry.CarId) == 0) continue;
        Add(pool, entry, RateOf(pack.BlueprintDropRates, &DropRate::Rarity, _garage->GetRarity(entry.CarId)));
    }
    for (const ImportPartCard& entry : pack.ImportParts)
        Add(pool, entry, RateOf(pack.ImportPartsDropRates, &DropRate::Rarity, entry.Rarity));
    for (const Currency& entry : pack.Currencies)
        Add(pool, entry, RateOf(pack.CurrenciesDropRates, &CurrencyDropRate::Currency, entry.Type));
}

void PackManager::AddPack(PackId id, int count) {
    _repository.Packs[id] = std::min(GetAvailablePacksCount(id) + count, Archive::LargestCount);
    Save();
    _updated.Execute(id);
}

void PackManager::OpenPack(PackId id, int count) {
    count = std::min(count, GetAvailablePacksCount(id));
    if (count <= 0) return;
    if (id == PackId::Ads) {
        IsAdPackAvailable();  // Starts a new day's count, if it is one.
        _repository.CountOfOpenedAdPacks += count;
        _repository.LastAdPackOpenDateTime = _time->Time();
    }
    AddPack(id, -count);
}

int PackManager::GetAvailablePacksCount(PackId id) const {
    return _repository.Packs.contains(id) ? _repository.Packs.at(id) : 0;
}

bool PackManager::IsAdPackAvailable() {
    if (_repository.LastAdPackOpenDateTime.Value.Date() != _time->Time().Date()) {
        _repository.CountOfOpenedAdPacks = 0;
        Save();
    }
    return _repository.CountOfOpenedAdPacks < AdPacksADay;
}

}  // namespace velorun
