/*
 * Checks frame by frame that no trade can be committed half done. The fixture gives packs, an
 * offer and a promo code fixed values, so that purse, stock and owed rewards add up to one sum in
 * coins. While a trade's script plays, a hook after each frame reads the stored records and notes
 * each change of that sum, which may move once by the trade's gain or stay as it was. The last
 * test instead counts the frames in which the rise store's records change.
 */
#include <fmt/format.h>

#include "core/account/AccountManager.hpp"
#include "core/products/Product.hpp"
#include "store/StoreFixture.hpp"
#include "store/packs/PackManager.hpp"
#include "store/promo/IPromoCodesManager.hpp"

namespace velorun {
namespace {

/// The rate of the smallest coin offer, which values a token.
constexpr std::int64_t CoinsAToken = 125;
// The pack sells for 25 tokens and is valued at exactly that, 3125 coins, so buying one leaves the
// wealth as it was.
constexpr std::int64_t GoldPackCoins = 25 * CoinsAToken;
constexpr std::int64_t FreePackCoins = 7;
constexpr std::int64_t VideoPackCoins = 40;
constexpr std::int64_t PromoCoins = 300;
constexpr std::int64_t OfferCoins = 700;

struct Trade {
    const char* Name;
    /// Played from the home page, with an empty purse but for tokens to spend.
    const char* Script;
    /// In coins: what the trade brings from outside, the free pack and the video, the code, what money buys.
    std::int64_t Gain;
    /// False for a trade that the player leaves before it is made.
    bool Trades = true;
};

/// A kill may come after any frame, and leaves what that frame committed. So every frame of a trade must hold the
/// player's wealth as it was before, or as it is after: goods held, in stock and owed count alike.
class EveryFrame : public StoreFixture, public testing::WithParamInterface<Trade> {
protected:
    // The content has to be replaced before StartInLobby, which each test calls in its own body.
    void SetUp() override {
        FillPack("GoldPack", "Gold", GoldPackCoins, R"("Price": 25, "GetType": "Buy", "CollectionBuyCount": 10)");
        FillPack("StandardPack", "Standard", FreePackCoins, R"("GetType": "HourlyPack")");
        FillPack("AdsPack", "Ads", VideoPackCoins, R"("GetType": "Ad")");
        OverrideContent("server/pr_cd.json", fmt::format(R"({{"PromoCodes": [{{"Code": "pitstop",
            "Currencies": [{{"_amount": {}}}]}}]}})",
                                                         PromoCoins));
        Serve(fmt::format(R"("LobbyStoreItems": [{{"Id": "crate", "TitleKey": "ok", "DescriptionKey": "ok",
            "HasButton": true, "AndroidProductId": "velorun.offer.pitcrew", "Currencies": [{{"_amount": {}}}]}}])",
                          OfferCoins));
    }

    void FillPack(const std::string& file, const std::string& id, std::int64_t coins, const std::string& more) {
        OverrideContent("config/pack_config/" + file + ".json",
                        fmt::format(R"({{"Id": "{}", "SellInStore": true, "BgReference": "packs/{}", {},
            "Currencies": [{{"_type": "Coin", "_amount": {}}}], "CurrenciesDropRates": [{{"Currency": "Coin", "Rate": 1}}]}})",
                                    id, id, more, coins));
    }

    template <class Record>
    Record Committed(const std::string& key) const {
        // A key that was never stored gives an empty record, which then counts as no wealth.
        Record record{};
        const std::string text = Stored(key);
        if (!text.empty())
            Archive::Parse(text, key, Archive::UnknownKeys::Ignore, [&](Archive& a) { a.Value(record); });
        return record;
    }

    // Whatever is neither Gold nor Ads is valued as the free pack.
    static std::int64_t Worth(PackId pack) {
        return pack == PackId::Gold ? GoldPackCoins : pack == PackId::Ads ? VideoPackCoins : FreePackCoins;
    }

    // Converts to coins: ten Gold packs are 31,250 and 80 tokens are 10,000. A product that is
    // neither pack nor currency fails the test, since leaving it out silently would falsify the
    // sum.
    static std::int64_t Worth(const Product& product) {
        if (const auto* pack = product.As<Pack>()) return pack->Amount * Worth(pack->PackId);
        const auto* money = product.As<Currency>();
        if (!money) ADD_FAILURE() << "no " << product.Name() << " is traded here";
        return !money ? 0 : money->Type == CurrencyType::Token ? money->Amount * CoinsAToken : money->Amount;
    }

    /// What a kill after the last frame would leave the player.
    std::int64_t CommittedWealth() const {
        // Reads the stored text and not the running managers, because only what was committed
        // outlives a kill.
        auto account = Committed<AccountData>("RRAccGont");
        std::int64_t wealth =
            account.Currencies[CurrencyType::Coin] + account.Currencies[CurrencyType::Token] * CoinsAToken;
        for (const auto& [pack, count] : Committed<PackInventory>("XGJvqUtC").Packs) wealth += count * Worth(pack);
        // The record is a list of debts, each of them a list of products.
        for (const auto& debt : Committed<std::vector<std::vector<Product>>>("PendingRewards")) {
            for (const Product& product : debt) wealth += Worth(product);
        }
        return wealth;
    }
};

TEST_P(EveryFrame, OfATradeHoldsTheGoodsOrThePrice) {
    StartInLobby();
    // The 1000 tokens make a starting wealth of 125,000 coins and cover the dearest script, ten
    // packs for 250 tokens.
    SetBalances(0, 1000);
    Play("wait 2");
    const std::int64_t before = CommittedWealth();
    const std::string purse = Stored("RRAccGont");
    std::vector<std::int64_t> seen{before};
    // Notes only changes, so a dip of a single frame stays visible. Paying for one Gold pack a
    // frame before it is owed would give 125,000, then 121,875, then 125,000 again, where one
    // entry is expected.
    Drive().AfterFrame = [&] {
        if (const std::int64_t now = CommittedWealth(); now != seen.back()) seen.push_back(now);
    };
    Play(GetParam().Script);
    // The hook refers to local variables, so it must be gone before they are.
    Drive().AfterFrame = nullptr;
    std::vector<std::int64_t> expected{before};
    if (GetParam().Gain != 0) expected.push_back(before + GetParam().Gain);
    EXPECT_EQ(seen, expected) << "the wealth that each kill would leave, in coins";
    // An even trade leaves the sum alone, just as no trade would. The purse's text tells them
    // apart: it must differ after a trade and be identical after one that was abandoned.
    EXPECT_NE(Stored("RRAccGont") == purse, GetParam().Trades) << "what was traded";
}

// Gains are worked out from the constants above: 210 tokens for money are 26,250 coins. Trades
// paid in tokens gain 0, for price and goods cancel out. Of the three videos, the one under escape
// still pays, and only the one left through close-ad brings nothing.
INSTANTIATE_TEST_SUITE_P(
    Trades, EveryFrame,
    testing::Values(
        Trade{"TokensForMoney",
              "tap shop\nwait 0.5\nscroll tokens-2/buy\ntap tokens-2/buy\nwait 0.5\n"
              "tap confirm-purchase\nwait 1",
              210 * CoinsAToken},
        Trade{"CoinsForTokens", "tap shop\nwait 0.5\nscroll coins-1/buy\ntap coins-1/buy\nwait 1", 0},
        Trade{"OnePack", "tap shop\nwait 0.5\nscroll pack-Gold/buy\ntap pack-Gold/buy\ntap buy-one\nwait 6", 0},
        Trade{"TenPacksClosedByEscape",
              "tap shop\nwait 0.5\nscroll pack-Gold/buy\ntap pack-Gold/buy\ntap buy-many\nuntil PackOpenPopup\n"
              "wait 2\nkey escape\nwait 1\nkey escape\nwait 1",
              0},
        Trade{"FreePack",
              "tap shop\nwait 0.5\nscroll pack-Standard/free\ntap pack-Standard/free\ntap open-free\nwait 6",
              FreePackCoins},
        Trade{"VideoPack",
              "tap shop\nwait 0.5\nscroll pack-Ads\ntap pack-Ads/watch-ad\ntap PackBuyPopup/watch-ad\n"
              "until PackOpenPopup 10\nwait 6",
              VideoPackCoins},
        Trade{"VideoUnderEscape",
              "tap shop\nwait 0.5\nscroll pack-Ads\ntap pack-Ads/watch-ad\n"
              "tap PackBuyPopup/watch-ad\nwait 1\nkey escape\nwait 8\nkey escape\nwait 6",
              VideoPackCoins},
        Trade{"VideoClosedEarly",
              "tap shop\nwait 0.5\nscroll pack-Ads\ntap pack-Ads/watch-ad\n"
              "tap PackBuyPopup/watch-ad\nwait 2\ntap close-ad\nwait 2",
              0, false},
        Trade{"OfferForMoney", "until \"$2.99\"\ntap offer-action\nwait 0.5\ntap confirm-purchase\nwait 6", OfferCoins},
        Trade{"PromoCode",
              "tap profile\nwait 0.5\ntap promo\ntap InputFieldPopup/input\ntype pitstop\n"
              "tap submit\nuntil RewardsPopup\nwait 1\nkey escape\nwait 1",
              PromoCoins}),
    [](const testing::TestParamInfo<Trade>& info) { return std::string(info.param.Name); });

using RiseStoreFrames = StoreFixture;

TEST_F(RiseStoreFrames, ACardAndARefreshCommitTheirPriceAndTheirGoodsInOneFrame) {
    StartInLobby();
    SetBalances(100'000, 100'000);
    Play("tap shop\nwait 0.5\nscroll rise-1/face\ntap rise-1/face\nwait 0.5");
    const std::vector<std::string> records{"RRAccGont", "YWHdikePuNqjv", "QXRisSSSD", "PendingRewards"};
    // One frame means that price and goods were committed together. With two, a kill between them
    // would keep one without the other.
    EXPECT_EQ(FramesThatChange(records, "tap buy-card\nwait 1"), 1);
    Play("tap BuyPopup/close\nwait 0.5\nscroll refresh");
    EXPECT_EQ(FramesThatChange(records, "tap refresh\nwait 1"), 1);
}

}  // namespace
}  // namespace velorun
