/*
 * Plays the shop as a player would, by scripts of taps and waits, and checks the outcome in both
 * the screen and the services behind it. Most tests set the balances first, buy something, and
 * compare what is left with sums worked out by hand. Restarts show that purchases and timers are
 * kept and that nothing is granted twice, and virtual time lets hours or days pass at once. Some
 * tests also call a handler directly, to show that a refusal does not depend on a hidden button.
 */
#include <set>

#include "core/clock/ITimeService.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/data/Archive.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "store/StoreFixture.hpp"
#include "store/ads/IAdsManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"
#include "store/popups/DropRatePopup.hpp"
#include "store/popups/PackBuyPopup.hpp"
#include "store/rise/IRiseStoreHandler.hpp"

namespace velorun {
namespace {

class Store : public StoreFixture {
protected:
    void Enter(std::int64_t coins, std::int64_t tokens) {
        StartInLobby();
        SetBalances(coins, tokens);
        Play("tap shop\nuntil StoreScreen\nwait 0.5");
    }

    // Scrolls to the target before the tap, for shelves that begin below the visible part of the
    // screen.
    void TapFar(const std::string& target) { Play("scroll " + target + "\ntap " + target); }
    IRiseStoreHandler& Rise() const { return Shop().RiseStoreHandler(); }
};

TEST_F(Store, TokensArriveOnlyWhenThePurchaseIsConfirmed) {
    StartInLobby();
    SetBalances(0, 0);
    Play("tap tokens\nwait 0.5\ntap tokens-2/buy");
    // Cancelling has to end in a dialog and grant nothing; its retry then leads to a second sheet,
    // which is confirmed.
    Play("until \"No money is charged\"\nwait 0.3\ntap cancel-purchase\nuntil DialogPopup");
    EXPECT_EQ(Tokens(), 0);

    Play("tap \"Try again\"\nwait 0.3\ntap confirm-purchase");
    EXPECT_EQ(Tokens(), 210);
    // The same 210 after a restart means that the purchase was saved, and that it was not granted
    // again on launch.
    Restart();
    EXPECT_EQ(Tokens(), 210);
}

TEST_F(Store, BuyingBeforeTheServiceIsReadyFailsVisibly) {
    // Start runs a single frame, unlike StartInLobby, so the purchase is asked for while the store
    // is still initializing. The assertion stops the test if that ever ceases to hold.
    Start();
    ASSERT_FALSE(Shop().Initialized().Value());
    Shop().Buy(StoreItemId::Tokens80);
    Play("until DialogPopup");
    EXPECT_FALSE(Drive().Sees("PurchaseSheet"));
}

TEST_F(Store, ABundleIsSoldOnceAndSurvivesAKillBeforeItsReveal) {
    Enter(0, 0);
    TapFar("starter-bundle/buy");
    Play("wait 0.3\ntap confirm-purchase");
    // The purchase is confirmed but its tokens are not yet in the balance. Restarting here, before
    // Collect, is the kill that the test is about: the next launch must bring the reveal back.
    ASSERT_EQ(Tokens(), 0);

    Restart();
    Collect();
    EXPECT_EQ(Tokens(), 300);
    Play("through shop close\ntap shop\nuntil StoreScreen\nwait 0.5\nscroll lightning-bundle");
    EXPECT_TRUE(Drive().Sees("welcome-bundle"));
    EXPECT_FALSE(Drive().Sees("starter-bundle"));

    // Nine days outlast the one-week offer, and the unchanged 300 shows that a later launch does
    // not deliver the bundle again.
    Restart(TimeSpan::FromDays(9));
    EXPECT_EQ(Tokens(), 300);
    Play("tap shop\nuntil StoreScreen\nwait 0.5\nscroll lightning-bundle");
    EXPECT_FALSE(Drive().Sees("welcome-bundle")) << "its week is over";
}

TEST_F(Store, TheLastBundleBoughtTakesItsShelfWithIt) {
    StartInLobby();
    // Also finds nodes that are scrolled out of view, so a negative result means that the node is
    // absent and not just off screen.
    const auto isAnywhere = [](std::string_view id) {
        return !ScreenReader::Find(id, ScreenReader::Reach::AlsoScrolledAway).empty();
    };
    // Writes the saved flags of three bundles directly instead of buying them, which leaves
    // nocturne-bundle as the only one on the shelf.
    for (const char* tile : {"welcome-bundle", "starter-bundle", "lightning-bundle"})
        Get<IPreferencesService>().Save(fmt::format("Bundle {}", tile), true);
    Play("tap shop\nuntil StoreScreen\nwait 0.5");
    EXPECT_TRUE(isAnywhere("bundle-store"));
    EXPECT_TRUE(isAnywhere("nocturne-bundle"));
    EXPECT_FALSE(isAnywhere("starter-bundle"));

    Get<IPreferencesService>().Save("Bundle nocturne-bundle", true);
    // Leaves the shop and enters it again, so that the shelf is checked on a newly opened screen.
    Play("tap back\ntap shop\nuntil StoreScreen\nwait 0.5");
    EXPECT_FALSE(isAnywhere("bundle-store"));
    EXPECT_TRUE(isAnywhere("rise-store"));
}

TEST_F(Store, CoinsCostTokens) {
    StartInLobby();
    SetBalances(0, 50);
    // The first tap takes 40 of the 50 tokens and gives 5,000 coins. The second finds only 10
    // left, so it ends in the popup and changes neither balance.
    Play("tap coins\nwait 0.5\ntap coins-1/buy\ntap coins-1/buy\nuntil NotEnoughTokenPopup");
    EXPECT_EQ(Drive().Text("coins-5/buy"), "1,000");
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Tokens(), 10);
}

TEST_F(Store, TenPacksArePaidForAndAllOpened) {
    Enter(0, 260);
    TapFar("pack-Gold/buy");
    Play("tap buy-many\nuntil PackOpenPopup");
    // Ten packs at 25 tokens cost 250 of the 260. The remaining 10 are too few for one more, which
    // the next purchase relies on.
    EXPECT_EQ(Tokens(), 10);
    Collect();
    // Zero means that the reveal used up all ten packs and left none waiting in the inventory.
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Gold), 0);
    Play("tap buy-one\nuntil NotEnoughTokenPopup\ntap NotEnoughTokenPopup/close");

    // Packs that are already owned open through the free button, so the balance must still be 10
    // afterwards.
    Get<IPackManager>().AddPack(PackId::Gold, 3);
    Play("tap PackBuyPopup/\"FREE x3\"");
    Collect();
    EXPECT_EQ(Tokens(), 10);
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Gold), 0);
}

TEST_F(Store, APackThatIsNotForSaleOffersOnlyTheOnesOwned) {
    // Must precede the launch, because the driver receives the content folder when it is made. The
    // pack has a price and the type Buy, yet the popup must not offer it for tokens.
    OverrideContent("config/pack_config/GoldPack.json", R"({"Id": "Gold", "Price": 25, "GetType": "Buy",
        "BgReference": "packs/Gold", "Blueprints": [{"_carId": "Camry", "_amount": 2}],
        "ImportParts": [{"_rarity": "Common", "_specType": "Nitro", "_amount": 1}],
        "BlueprintDropRates": [{"Rarity": "Rare", "Rate": 30}]})");
    StartInLobby();
    Get<IPopupManager>().ShowPopup<PackBuyPopup>([](PackBuyPopup& popup) { popup.Init(PackId::Gold); });
    Play("until PackBuyPopup\nwait 0.5");
    EXPECT_EQ(Drive().Text("PackBuyPopup/title"), "GOLD PACK");
    EXPECT_FALSE(Drive().Sees("for-tokens"));
    EXPECT_FALSE(Drive().Sees("open-free"));

    // The popup stays open while the packs are added, so it has to notice the new count by itself.
    Get<IPackManager>().AddPack(PackId::Gold, 2);
    Play("until PackBuyPopup/\"FREE x2\" 0.1");
    EXPECT_FALSE(Drive().Sees("for-tokens"));
}

/// Each kind of card the popup can name, as its rows and cells are called.
std::string KindOf(const PoolEntry& entry, const IGarageManager& garage) {
    // Comes first because a featured card is also a blueprint, part or currency, and would
    // otherwise be counted in that row. A rare blueprint that is not featured gives
    // "blueprint-rates/Rare".
    if (entry.Featured) return "featured-rates/Featured";
    if (const auto* blueprint = entry.Card.As<Blueprint>())
        return fmt::format("blueprint-rates/{}", EnumName(garage.GetRarity(blueprint->CarId)));
    if (const auto* part = entry.Card.As<ImportPartCard>()) return fmt::format("part-rates/{}", EnumName(part->Rarity));
    // Takes whatever is left to be currency, so a new kind of card needs a branch of its own above
    // this line.
    return fmt::format("currency-rates/{}", EnumName(entry.Card.As<Currency>()->Type));
}

TEST_F(Store, DropRatesAreTheSharesThatManyDrawsMeasureAtTheGarageLevel) {
    constexpr int Draws = 40'000;
    StartInLobby();
    auto& garage = Get<IGarageManager>();
    const auto& packs = Get<IPackManager>();
    for (const int level : {1, 3}) {
        if (level > 1) {
            garage.AddGaragePoints(garage.GetGarageLevelData(level).PointsNeeded);
            Play("tap PackBuyPopup/close\ngone PackBuyPopup");
        }
        for (const PackId id : {PackId::Gold, PackId::Standard}) {
            const PackConfig& pack = packs.GetPack(id);
            std::map<std::string, std::string> kinds;
            // Links each card to its row by its JSON text, since a drawn product does not say
            // which pool entry it came from. If two entries hold the same card, the first one
            // decides the kind. A drawn card that is not in the pool makes `at` throw below.
            for (const PoolEntry& entry : packs.GetDrawPool(pack))
                kinds.try_emplace(ToJson(entry.Card), KindOf(entry, garage));
            std::map<std::string, int> drawn;
            for (const Product& card : packs.GetPackCards(pack, Draws)) ++drawn[kinds.at(ToJson(card))];

            Get<IPopupManager>().ShowPopup<DropRatePopup>([id](DropRatePopup& popup) { popup.Init(id); });
            Play("until DropRatePopup\nwait 0.5");
            int sum = 0;
            for (const std::string row : {"featured-rates", "blueprint-rates", "part-rates", "currency-rates"}) {
                for (const std::string cell : {"Featured", "Common", "Rare", "Epic", "Token", "Coin"}) {
                    const std::string kind = row + "/" + cell;
                    const double measured = 100.0 * drawn[kind] / Draws;
                    // Many row and cell pairs, such as featured-rates/Coin, do not exist. A
                    // missing cell is accepted only if no draw fell into it.
                    if (!Drive().Sees(kind)) {
                        EXPECT_EQ(drawn[kind], 0) << kind;
                        continue;
                    }
                    const int shown = std::stoi(Drive().Text(kind + "/rate"));
                    sum += shown;
                    // With 40,000 independent draws, even a 50% share has a standard deviation of
                    // just 0.25 points. The tolerance of 1.5 therefore covers both the chance in
                    // the draws and the rounding of the popup to whole percents.
                    EXPECT_NEAR(shown, measured, 1.5) << EnumName(id) << " at garage level " << level << ": " << kind;
                    fmt::print("{} pack, garage level {}: {} shows {}%, {:.2f}% of {} draws\n", EnumName(id), level,
                               kind, shown, measured, Draws);
                }
            }
            // The rounded numbers must still add up to exactly 100, so rounding each share on its
            // own would not be enough.
            EXPECT_EQ(sum, 100);
            Play("tap DropRatePopup/close\ngone DropRatePopup");
        }
    }
}

TEST_F(Store, APackWhoseTimeIsUpIsNoLongerSold) {
    Enter(0, 1000);
    const auto& time = Get<ITimeService>();
    const DateTime end = Get<IPackManager>().GetPack(PackId::VoitureNoire).AvailabilityData.GetEndTime(time.Time());
    Play("tap pack-VoitureNoire/buy\nuntil PackBuyPopup/buy-one");
    // Sleeps exactly up to the end of the offer with the popup open. The popup must withdraw its
    // token button, and the tile beneath must stop selling, before the screen is opened again.
    Drive().Sleep((end - time.Time()).TotalSeconds());
    Play("gone PackBuyPopup/for-tokens 2\ntap PackBuyPopup/close\ngone PackBuyPopup\ngone pack-VoitureNoire/ends 2");
    EXPECT_FALSE(Drive().TapIfThere("pack-VoitureNoire/buy"));
    EXPECT_FALSE(Drive().Sees("PackBuyPopup"));

    Play("tap back\ntap shop\nuntil StoreScreen\nwait 0.5");
    EXPECT_FALSE(Drive().Sees("pack-VoitureNoire"));
    EXPECT_EQ(Tokens(), 1000);
}

TEST_F(Store, TheFreePackComesEveryFourHours) {
    Enter(0, 0);
    Play("tap pack-Standard/free\ntap open-free");
    Collect();
    Play("wait 1");
    // A second or so into the four hours, the label drops the seconds and shows 03H 59MIN.
    EXPECT_EQ(Drive().Text("free-time"), "03H 59MIN");
    // Calls the handler without the button: before the time is up it must not add a pack.
    Shop().CardPackStoreHandler().OpenHourlyPack();
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Standard), 0);

    // 239 of the 240 minutes leave less than one, so the badge is still absent and the tile counts
    // in seconds. Sleeping 60 more crosses the limit.
    Restart(TimeSpan::FromMinutes(239));
    EXPECT_FALSE(Drive().Sees("free-badge"));
    Play("tap shop\nuntil pack-Standard/\"seconds\"\nsleep 60\nuntil pack-Standard/free 2");
    Restart();
    EXPECT_TRUE(Drive().Sees("free-badge"));
}

TEST_F(Store, FiveWholeVideosADayEarnAPackEach) {
    Enter(0, 0);
    Owner watcher;
    std::vector<bool> completions;
    Get<IAdsManager>().RewardVideoAdCompleted().Subscribe(watcher, [&](bool won) { completions.push_back(won); });

    // Closes the first video early. It must report false and give no pack, and it must not use up
    // one of the day's five.
    Play("tap pack-Ads/watch-ad\ntap PackBuyPopup/watch-ad\nwait 2\ntap close-ad\nuntil PackBuyPopup/ad-loading");
    EXPECT_FALSE(Drive().Sees("PackOpenPopup"));
    for (int video = 0; video < 5; ++video) {
        Play("through PackBuyPopup CarUnlockPopup/close\nwait 3\ntap PackBuyPopup/watch-ad\nwait 6");
        Collect();
    }
    EXPECT_THAT(completions, testing::ElementsAre(false, true, true, true, true, true));
    // After the fifth whole video both the popup and the tile go away; a day later the tile is
    // back.
    Play("gone PackBuyPopup 1\ngone pack-Ads 1");

    Restart(TimeSpan::FromDays(1));
    Play("tap shop\nuntil pack-Ads");
}

TEST_F(Store, ARiseCardGetsDearerUntilItIsSoldOut) {
    // Both currencies start at the same amount, so the sum spent can be worked out whichever one
    // the card asks for.
    constexpr std::int64_t Plenty = 100'000;
    Enter(Plenty, Plenty);
    const RiseStoreItemData card = Rise().GetItems()[0];
    TapFar("rise-1/face");
    for (int copy = 0; copy < 5; ++copy) Play("tap buy-card");
    Play("until sold-out 1");

    EXPECT_FALSE(Rise().Purchase(0));
    const auto left = card.CurrencyType == CurrencyType::Coin ? Coins() : Tokens();
    // Each copy costs half the start price more than the last. From 100 that is 100 + 150 + 200 +
    // 250 + 300 = 1,000, which equals 5 * 100 + 10 * 50. The half is an integer division, so an
    // odd start price rounds down.
    EXPECT_EQ(Plenty - left, 5 * card.StartPrice + 10 * (card.StartPrice / 2));
    Restart();
    EXPECT_EQ(Rise().GetItems()[0].Available, 0);
}

TEST_F(Store, ThreeRefreshesLastUntilTheRenewal) {
    Enter(0, 1000);
    const DateTime renewal = Rise().GetNewItemsTime();
    // The balances left stand for prices of 20, 80 and 200.
    for (const int left : {980, 900, 700}) {
        TapFar("refresh");
        EXPECT_EQ(Tokens(), left);
    }
    EXPECT_FALSE(Drive().Sees("refresh"));
    // Once the button is gone, a direct call must also spend nothing, and paid refreshes must not
    // have moved the renewal.
    Rise().Refresh();
    EXPECT_EQ(Tokens(), 700);
    EXPECT_EQ(Rise().GetNewItemsTime(), renewal);

    // 57,600 seconds are 16 hours, after which the refresh is back at its first price.
    Play("sleep 57600\nuntil refresh 3");
    EXPECT_EQ(Rise().GetRefreshPrice(), 20);
}

TEST_F(Store, EveryRiseSetIsSixDifferentCardsOfTheRightMix) {
    StartInLobby();
    const auto cars = Get<IGarageManager>().GetCarsForCurrentGarageLevel();
    for (int period = 0; period < 40; ++period) {
        // The sets are random, so the rules are checked over 40 of them, each 17 hours after the
        // last.
        Drive().Sleep(TimeSpan::FromHours(17).TotalSeconds());
        Rise().GetNewItemsTime();
        std::set<std::string> different;
        int blueprints = 0;
        std::map<Rarity, int> parts;
        for (const RiseStoreItemData& card : Rise().GetItems()) {
            different.insert(ToJson(card.Cards(1)));
            // Both branches are int lvalues, so the increment reaches the chosen counter itself.
            ++(card.ProductType == ProductType::Blueprint ? blueprints : parts[card.Rarity]);
            EXPECT_THAT(cars, testing::Contains(card.CarId));
            EXPECT_GT(card.Price(), 0);
        }
        EXPECT_EQ(different.size(), 6U);
        EXPECT_THAT(blueprints, testing::AnyOf(2, 3));
        EXPECT_GE(parts[Rarity::Common], 2);
        EXPECT_LE(parts[Rarity::Epic], 1);
        // True only when no part is rarer than Common. In that case blueprints must precede parts:
        // false sorts before true, so blueprint, blueprint, part passes and part, blueprint fails.
        // Sets with a rarer part are not checked for order.
        if (parts[Rarity::Common] + blueprints == 6) {
            const auto isPart = [](const RiseStoreItemData& card) {
                return card.ProductType != ProductType::Blueprint;
            };
            EXPECT_TRUE(std::ranges::is_sorted(Rise().GetItems(), {}, isPart)) << "the cars come first, unshuffled";
        }
    }
}

}  // namespace
}  // namespace velorun
