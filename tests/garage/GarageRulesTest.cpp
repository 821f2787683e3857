/*
 * Tests the garage's rules on ranks, prices, cards, fuel and rewards by calling the managers
 * directly. A made-up configuration replaces the first car's, so each expected number can be
 * worked out from the fixture. Many cases then call Restart and ask again, which shows what was
 * really stored, and a few compare the stored JSON itself, whose names and numbers must stay
 * readable for saves already written.
 */
#include "core/account/IAccountManager.hpp"
#include "engine/data/Archive.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "store/packs/IPackManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

/// The first car with round numbers, so that tuning the real ones breaks nothing here.
class GarageRules : public GameTest {
protected:
    static constexpr CarId Car = CarId::Camry;

    // The overrides must be in place before StartInLobby, so that the game starts with them. Each
    // spec gets the same store: two levels worth 3 and 5, one common part worth 1 and one epic
    // part worth 10.
    GarageRules() {
        std::string stores;
        for (const SpecType spec : EnumValues<SpecType>()) {
            stores += std::string(stores.empty() ? "" : ",") + R"({"SpecType": ")" + std::string(EnumName(spec)) + R"(",
                "RankMultiplier": 1, "UpgradesRankMultiplier": 1.5,
                "Levels": [{"StarsNeeded": 1, "Price": 1000, "UpgradeValue": 3}, {"StarsNeeded": 2, "Price": 30000, "UpgradeValue": 5}],
                "CommonImportParts": [{"LevelNeeded": 1, "Price": 310, "Value": 1}],
                "EpicImportParts": [{"LevelNeeded": 2, "Price": 100, "Value": 10}]})";
        }
        OverrideContent("config/car_configs/Camry.json",
                        R"({"Id": "Camry", "Name": "Test", "Rarity": "Common", "Stars": [4, 6, 8],
            "Fuel": 2, "FuelRefillMinutes": 90, "MaxSpeed": 200, "SecondsFor0To100": 4, "Handling": 30, "Gears": [200],
            "NitroConfig": "Plain", "UpgradeData": {"UpgradeStores": [)" +
                            stores + "]}}");
        OverrideContent("config/nitro/Plain.json", R"({"FullNitro": 11})");
        OverrideContent(
            "config/GameConfig.json",
            R"({"CostForFuelMinute": 2, "CarFuelAdReduceTimes": [{"Rarity": "Common", "Stars": 3, "Percents": 60}]})");
        StartInLobby();
    }

    IGarageManager& Garage() const { return Get<IGarageManager>(); }
    IInventoryManager& Owned() const { return Get<IInventoryManager>(); }

    // The first star costs 4 cards, so spareCards is what remains in the inventory after the
    // unlock.
    void Unlock(int spareCards = 0) const {
        Owned().AddCards(Car, 4 + spareCards);
        Garage().UnlockCar(Car);
    }
};

TEST_F(GarageRules, RanksFollowStarsLevelsAndParts) {
    // One star allows the first level and the common part: 4 specs * (3 + 1) * 1.5 = 24 on top of
    // 301. Two stars allow everything: 4 * 19 * 1.5 = 114, hence 415. No level needs a third star,
    // so it adds nothing.
    for (const auto& [stars, rank] : {std::pair{0, 301}, {1, 325}, {2, 415}, {3, 415}})
        EXPECT_EQ(Garage().GetStarMaxRank(Car, stars), rank);
    EXPECT_EQ(Garage().GetMaxRank(Car), 415);
    // Per spec: 1000 + 30,000 + 310 + 100 = 31,410.
    EXPECT_EQ(Garage().GetTotalCoinsForMaxUpgrade(Car), 4 * 31'410);

    Unlock();
    EXPECT_EQ(Garage().GetNextLevelAddRank(Car, SpecType::Nitro), 4) << "each gain is truncated by itself";
    // Two upgrades add 2 * 3 * 1.5 = 9 to the rank, not twice the truncated 4. The rank is
    // therefore summed before it is cut.
    ASSERT_TRUE(Garage().UpgradeCar(Car, SpecType::Nitro) && Garage().UpgradeCar(Car, SpecType::Handling));
    EXPECT_EQ(Garage().GetRank(Car), 310);
    const CarSpecs::Spec nitro = Garage().GetCarSpec(Car, SpecType::Nitro);
    // Nitro starts at 11: the first level makes 14, the second would make 19, and both parts bring
    // it to 30.
    EXPECT_EQ(std::tuple(nitro.Level, nitro.Price, nitro.Value, nitro.UpgradeTo, nitro.MaxPro),
              std::tuple(1, 30'000, 14.F, 19.F, 30.F));
    EXPECT_EQ(nitro.GetImportValues(Rarity::Common)->Total, 1);
    EXPECT_EQ(nitro.GetImportValues(Rarity::Epic)->Total, 0);
    // No rare parts are configured, which gives a null pointer rather than an entry of zeros, so a
    // caller has to check for it.
    EXPECT_EQ(nitro.GetImportValues(Rarity::Rare), nullptr);
}

TEST_F(GarageRules, EachStepPaysAndEarnsOrChangesNothing) {
    // Stars, spare cards, garage points and coins are compared as one, so a refused step that
    // still took something would show.
    const auto state = [this] {
        return std::tuple(Garage().GetStars(Car), Owned().GetAvailableCards(Car), Garage().GetGaragePoints(),
                          Get<IAccountManager>().Coins().Value());
    };
    Owned().AddCards(Car, 3);
    Garage().UnlockCar(Car);
    EXPECT_EQ(state(), std::tuple(0, 3, 0, 20'000)) << "too few cards";
    Owned().AddCards(Car, 6);
    Garage().UnlockCar(Car);
    Garage().StarUpCar(Car);
    // Of 9 cards the unlock took 4. The second star costs 6, so StarUpCar leaves the 5 alone.
    EXPECT_EQ(state(), std::tuple(1, 5, 301, 20'000));

    EXPECT_TRUE(Garage().UpgradeCar(Car, SpecType::TopSpeed));
    EXPECT_FALSE(Garage().UpgradeCar(Car, SpecType::TopSpeed)) << "needs a second star";
    EXPECT_FALSE(Garage().ImportPart(Car, Rarity::Common, SpecType::TopSpeed)) << "no part is held";
    Owned().AddImportParts(Rarity::Common, SpecType::TopSpeed, 2);
    EXPECT_TRUE(Garage().ImportPart(Car, Rarity::Common, SpecType::TopSpeed));
    EXPECT_FALSE(Garage().ImportPart(Car, Rarity::Common, SpecType::TopSpeed)) << "no place is left";
    // The upgrade cost 1000 and the part 310, leaving 18,690 of 20,000 coins. They earned 66 and
    // 20 garage points, which are counted apart from the car's rank.
    EXPECT_EQ(state(), std::tuple(1, 5, 301 + 66 + 20, 18'690));

    Owned().AddCards(Car, 1);
    Garage().StarUpCar(Car);
    EXPECT_FALSE(Garage().UpgradeCar(Car, SpecType::TopSpeed)) << "too few coins";
    const auto before = state();
    EXPECT_EQ(before, std::tuple(2, 0, 387 + 207, 18'690));

    Garage().SetColor(Car, CarPartId::Body, {1, 0, 0.5F, 1});
    Drive().Frame();
    Restart();
    EXPECT_EQ(state(), before);
    // Rank 307 is 301 + (3 + 1) * 1.5, worked out anew from the level and the part that were read
    // back.
    EXPECT_EQ(Garage().GetRank(Car), 307);
    EXPECT_EQ(Garage().GetColor(Car, CarPartId::Body), (Color{1, 0, 0.5F, 1}));
    EXPECT_EQ(Owned().GetAvailableImportParts(Rarity::Common, SpecType::TopSpeed), 1);
}

TEST_F(GarageRules, TheInventoryIsStoredInItsFixedShape) {
    Owned().AddCards(CarId::Civic, 1);
    Owned().AddImportParts(Rarity::Rare, SpecType::Nitro, 2);
    // Enums are stored as numbers, so a new value put in front of existing ones would give old
    // saves another meaning. The field order and the nulls for unset dates are compared too.
    EXPECT_THAT(
        Stored("YWHdikePuNqjv"),
        testing::StartsWith(
            R"({"Cars":[{"Id":11,"Stars":0,"AvailableCards":1,"AvailableEpicImportCards":0,"Fuel":-1,"RefillDateTime":{"_dateTimeString":null},)"
            R"("UnlockDateTime":{"_dateTimeString":null},"FuelUseLastDateTime":{"_dateTimeString":null},"UnlockPopupShown":false,)"
            R"("Specs":[{"SpecType":0,"UpgradedLevels":0,"UpgradedCommonParts":0,"UpgradedRareParts":0,"UpgradedEpicParts":0},{"SpecType":1,)"));
    EXPECT_THAT(
        Stored("YWHdikePuNqjv"),
        testing::EndsWith(
            R"("PartColors":null,"IsUnlocked":false}],"AvailableParts":[{"Rarity":1,"SpecType":3,"Count":2}]})"));
}

TEST_F(GarageRules, AnEmptyTankRefillsByWaitingWatchingOrADayAway) {
    const auto drain = [this] {
        // The tank holds 2, so the third use must leave it at 0 and not go below.
        for (int i = 0; i < 3; ++i) Garage().UseFuel(Car);
        ASSERT_EQ(Garage().GetFuel(Car), 0);
    };
    drain();
    EXPECT_EQ(Garage().GetFuelRefillPrice(Car), 180);
    // Each call takes 60 percent off the remaining wait: 90, 36, 14.4, 5.76. The price is 2 coins
    // a minute, cut to a whole number, so 5.76 minutes cost 11.
    for (const double minutesLeft : {36.0, 14.4, 5.76}) {
        Garage().ReduceFuelRefillTime(Car);
        EXPECT_NEAR(Garage().GetFuelRefillTime(Car).TotalMinutes(), minutesLeft, 0.001);
    }
    EXPECT_EQ(Garage().GetFuelRefillPrice(Car), 11);
    // Another cut would leave about 2.3 minutes, but the tank is filled instead.
    Garage().ReduceFuelRefillTime(Car);
    EXPECT_EQ(Garage().GetFuel(Car), 2);

    drain();
    Drive().Sleep(89 * 60);
    EXPECT_EQ(Garage().GetFuel(Car), 0);
    Drive().Sleep(60);
    EXPECT_EQ(Garage().GetFuel(Car), 2);

    // A tank that is not empty gets nothing after 90 minutes. It is still at 1 after 23 hours and
    // full after 25.
    Garage().UseFuel(Car);
    Restart(TimeSpan::FromHours(23));
    EXPECT_EQ(Garage().GetFuel(Car), 1);
    Restart(TimeSpan::FromHours(2));
    EXPECT_EQ(Garage().GetFuel(Car), 2);
}

TEST_F(GarageRules, SkippedGarageLevelsEachGiveTheirPackOnceEvenAfterAKill) {
    // Levels may share a pack, so the amounts are added up per pack before they are compared.
    std::map<PackId, int> due;
    for (const int level : {2, 3, 4})
        due[Garage().GetGarageLevelData(level).RewardPack.PackId] +=
            Garage().GetGarageLevelData(level).RewardPack.Amount;
    Garage().AddGaragePoints(Garage().GetGarageLevelData(4).PointsNeeded);
    // The second restart would show a reward that is handed out again at each start.
    for (int start = 0; start < 2; ++start) {
        Restart();
        for (const auto& [pack, count] : due) EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(pack), count);
    }
    EXPECT_THAT(Stored("LLUsGarggeCarKKK"), testing::HasSubstr(R"("RewardedLevels":[2,3,4])"));
}

TEST_F(GarageRules, ExperienceGainsOneLevelACall) {
    auto& xp = Get<IXpManager>();
    // Level 1 takes 35 of the 120 points. The remaining 85 would pay the 70 for level 3 as well,
    // but that waits for the next call, even one that adds nothing.
    xp.AddPoints(120);
    EXPECT_EQ(std::pair(xp.Level(), xp.Points()), std::pair(2, 85));
    xp.AddPoints(0);
    EXPECT_EQ(Stored("KEZziqPOfbq"),
              R"({"Level":3,"Points":15,"Levels":[{"Level":2,"DateTime":{"_dateTimeString":"01/04/2027 00:00:00"}},)"
              R"({"Level":3,"DateTime":{"_dateTimeString":"01/04/2027 00:00:00"}}]})");
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), 150);
    EXPECT_EQ(Drive().Text("LevelUpPopup/level"), "3");
}

}  // namespace

}  // namespace velorun
