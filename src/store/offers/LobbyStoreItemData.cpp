/*
 * Reads an offer from data and finds the level of its rewarded race. A fixed level and a random
 * one both go through FindLevel, which turns names into an asset path. Describe uses the same
 * lookup to refuse an offer whose fixed race cannot be found.
 */
#include "store/offers/LobbyStoreItemData.hpp"

#include <fmt/format.h>

#include "core/config/EnvironmentConfig.hpp"
#include "core/config/LevelConfig.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/util/ArrayExtensions.hpp"

namespace velorun {
namespace {

constexpr int LastRandomLevel = 50;

// "Miami City" and "Level 7" give "Levels/Miami City/Miami City Level 7.asset".
const LevelConfig* FindLevel(const std::string& environment, const std::string& level) {
    return LevelConfig::Find(fmt::format("Levels/{0}/{0} {1}.asset", environment, level));
}

}  // namespace

const LevelConfig* LobbyStoreItemData::PickLevel() const {
    if (!RandomLevel) return FindLevel(Environment, Level);

    const auto* place = ArrayExtensions::RandomElement(Assets::Shared().Configs<EnvironmentConfig>("environments"));
    std::vector<const LevelConfig*> levels;
    // Numbers without a level are skipped, so gaps in the numbering do not matter. The place is
    // drawn first: if one of two places has 10 levels, each of these comes up in 1 of 20 even
    // draws, however many the other place has. A place with no level gives null, without a second
    // draw.
    for (int number = 1; number <= LastRandomLevel; ++number) {
        if (const LevelConfig* level = FindLevel(place->Name, fmt::format("Level {}", number))) levels.push_back(level);
    }
    return levels.empty() ? nullptr : ArrayExtensions::RandomElement(levels);
}

void LobbyStoreItemData::Describe(Archive& archive) {
    ProductLists::Describe(archive);
    archive("Id", Id);
    archive("AndroidProductId", AndroidProductId);
    archive("ProductType", ProductType);
    archive.Count("Value", Value);
    archive.Count("Price", Price);
    archive("CurrencyType", CurrencyType);
    archive("AvailableXpLevel", AvailableXpLevel);
    archive("AvailableGarageLevel", AvailableGarageLevel);
    archive("TitleKey", TitleKey);
    archive("DescriptionKey", DescriptionKey);
    archive("ButtonTextKey", ButtonTextKey);
    archive("Url", Url);
    archive("Environment", Environment);
    archive("Level", Level);
    archive("RandomLevel", RandomLevel);
    archive("HasButton", HasButton);
    archive("ShowOnlyOnce", ShowOnlyOnce);
    archive("ShowOnlyOnceDuringSession", ShowOnlyOnceDuringSession);
    archive("AvailableOnlyOnce", AvailableOnlyOnce);
    archive("AvailableOnlyOnceDuringSession", AvailableOnlyOnceDuringSession);
    archive("ButtonAction", ButtonAction);
    archive("AppleProductId", AppleProductId);
    archive("Title", Title);
    archive("Description", Description);
    archive("ButtonText", ButtonText);

    // Comes last because it needs the action, the names and RandomLevel to have been read. A
    // random race is not checked, as its level is drawn only when it is played.
    if (ButtonAction == ButtonAction::PlayRewardedRace && !RandomLevel && !PickLevel())
        archive.Fail(fmt::format("there is no level \"{} {}\"", Environment, Level));
}

}  // namespace velorun
