/*
 * Tests how packs are drawn and stocked, then how rewards are revealed across kills. The draws are
 * checked by statistics over many cards, the stock by its stored record. The reveal test gives the
 * same rewards again and again, restarts a little later each time and compares running totals.
 */
#include "core/account/IAccountManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "store/packs/IPackManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using Packs = GameTest;
using Reveal = GameTest;

TEST_F(Packs, DrawsFollowTheWeightsAndTenHoldAFeaturedCard) {
    StartInLobby();
    const Blueprint featured{CarId::Jesko, 2};
    const Blueprint jackpot{CarId::Jesko, 6};
    const Blueprint starter{CarId::Camry, 1};
    const Currency coins{CurrencyType::Coin, 5};
    const PackConfig pack{.FeaturedItemDropRate = 4,
                          .FeaturedBlueprints = {featured, jackpot},
                          .Blueprints = {starter, {CarId::Tuatra, 1}},
                          .Currencies = {coins},
                          .BlueprintDropRates = {{Rarity::Common, 25}, {Rarity::Epic, 50}},
                          .CurrenciesDropRates = {{CurrencyType::Coin, 70}},
                          .DropByGarageLevel = true};

    const auto cards = Get<IPackManager>().GetPackCards(pack, 20'000);
    // The four shares, 4 + 1 + 25 + 70, already make 100. So the Tuatra card must not be drawn
    // with DropByGarageLevel set, although its Epic weight is 50.
    for (const auto& [card, percent] :
         {std::pair<Product, double>{featured, 4}, {jackpot, 1}, {starter, 25}, {coins, 70}}) {
        // Dividing 20,000 draws by 200 gives percent. The tolerance grows with the share, 0.5 for
        // 4 percent and about 2.1 for 70, and is above three standard deviations each time.
        EXPECT_NEAR(double(std::ranges::count(cards, card)) / 200, percent, std::sqrt(percent) / 4);
    }
    // At 5 percent a card, ten plain draws would hold no featured card about 60 times in 100, so a
    // missing guarantee would show.
    for (int draw = 0; draw < 100; ++draw) {
        const auto ten = Get<IPackManager>().GetPackCards(pack, 10);
        ASSERT_EQ(ten.size(), 10U);
        EXPECT_GE(std::ranges::count(ten, Product(featured)) + std::ranges::count(ten, Product(jackpot)), 1);
    }
}

TEST_F(Packs, TheStockNeverGoesBelowZeroAndVideoPacksAreFiveADay) {
    StartInLobby();
    auto& packs = Get<IPackManager>();
    for (int video = 0; video < 5; ++video) packs.EarnAdPack();
    EXPECT_FALSE(packs.IsAdPackAvailable()) << "counted as they are earned, not as they are opened";
    // Opens more than the five in stock, then a kind that was never held: the first stops at 0,
    // the second leaves no entry.
    packs.OpenPack(PackId::Ads, 9);
    packs.OpenPack(PackId::Gold, 1);
    EXPECT_FALSE(packs.IsAdPackAvailable());
    EXPECT_THAT(
        Stored("XGJvqUtC"),
        testing::MatchesRegex(R"(\{"CountOfOpenedAdPacks":5,"LastAdPackOpenDateTime":.*,"Packs":\{"Ads":0\}\})"));
    Drive().Sleep(12 * 3600);
    EXPECT_TRUE(packs.IsAdPackAvailable());
}

TEST_F(Reveal, AKillAtAnyMomentNeitherLosesNorDoublesAReward) {
    OverrideContent("config/pack_config/GoldPack.json", R"({"Id": "Gold", "BgReference": "packs/Gold",
        "Currencies": [{"_type": "Token", "_amount": 7}], "CurrenciesDropRates": [{"Currency": "Token", "Rate": 100}]})");
    OverrideContent("server/qx_config.json", "{}");
    StartInLobby();
    int rounds = 0;
    // Nine rounds, with the kill from 0 to 2.8 seconds into the reveal.
    for (double moment = 0; moment < 3; moment += 0.35) {
        Get<IPendingRewards>().Give(
            {Currency{CurrencyType::Coin, 100}, Currency(), Pack{PackId::Gold, 2}, ImportPartCard{.Amount = 3}});
        ++rounds;
        Drive().Wait(moment);
        Restart();
        // Conditional, because after a late kill there may be nothing left to reveal.
        Drive().TapIfThere("skip-hint");
        Drive().WaitFor([this] { return !Drive().Sees("skip-hint"); });
        Drive().TapIfThere("next");
        Drive().UntilGone("RewardsPopup", 1);

        EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 20'000 + 100 * rounds) << moment;
        // Two packs of one 7-token card add 14 a round, so the third round must end at 92.
        EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), 50 + 14 * rounds) << moment;
        EXPECT_EQ(Get<IInventoryManager>().GetAvailableImportParts(Rarity::Common, SpecType::TopSpeed), 3 * rounds)
            << moment;
        EXPECT_EQ(Stored("PendingRewards"), "[]");
    }
}

}  // namespace

}  // namespace velorun
