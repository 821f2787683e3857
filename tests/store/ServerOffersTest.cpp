/*
 * Plays what the server sends to the shop: banner offers, promo codes and messages. Each test
 * writes the served JSON, usually before the start, then acts through scripted taps and checks
 * what is listed, what was paid and what a restart brings back. Some replace the served files
 * while the game runs, to stand for a server that fails and recovers. A recurring theme is the
 * difference between things that happen once ever, once in a run, or at every start.
 */
#include "engine/ui/Button.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/InputFieldPopup.hpp"
#include "store/StoreFixture.hpp"
#include "store/offers/ILobbyStoreHandler.hpp"
#include "store/promo/IPromoCodesManager.hpp"
#include "store/rise/IRiseStoreHandler.hpp"

namespace velorun {
namespace {

class Offers : public StoreFixture {
protected:
    /// An offer of `coins` coins. Any key of the text table will do for a title.
    static std::string Offer(const std::string& id, int coins, const std::string& more) {
        // Doubled braces are literal ones for fmt. The extra keys follow a comma, so an empty
        // string there would leave the JSON malformed.
        return fmt::format(R"({{"Id": "{0}", "TitleKey": "{0}", "DescriptionKey": "ok", "HasButton": true,
                               "Currencies": [{{"_amount": {1}}}], {2}}})",
                           id, coins, more);
    }

    void ServeOffers(const std::vector<std::string>& offers) {
        // The banner moves on every 2 seconds, which the waits in the tests below are measured
        // against.
        Serve(fmt::format(R"("LobbyStoreItemChangeInterval": 2, "LobbyStoreItems": [{}])", fmt::join(offers, ",")));
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto* offer : Shop().LobbyStoreHandler().Items()) ids.push_back(offer->Id);
        return ids;
    }
};

TEST_F(Offers, BadOnesAreDroppedAndTheRestKept) {
    // Each offer after the first has one reason to be dropped: a negative price, a negative
    // amount, an unknown action, a level of 10, and race names that look like paths.
    ServeOffers({Offer("ok", 1, R"("Price": 5)"), Offer("a", 1, R"("Price": -5)"), Offer("b", -1, R"("Price": 5)"),
                 Offer("c", 1, R"("ButtonAction": 99)"), Offer("d", 1, R"("AvailableXpLevel": 10)"),
                 Offer("e", 1, R"("ButtonAction": 7, "Environment": "../..", "Level": "config/GameConfig")")});
    StartInLobby();
    EXPECT_THAT(Listed(), testing::ElementsAre("ok"));
}

TEST_F(Offers, EachTapBuysTheOneOnScreenAndNoneIsSkipped) {
    // Amounts of 1, 10 and 100 let the change in the purse tell which offer was bought.
    const std::map<std::string, int> coins{{"on", 1}, {"off", 10}, {"play", 100}};
    ServeOffers({Offer("on", 1, R"("Price": 1, "CurrencyType": 1, "AvailableOnlyOnce": true)"),
                 Offer("off", 10, R"("Price": 1, "CurrencyType": 1, "AvailableOnlyOnce": true)"),
                 Offer("play", 100, R"("Price": 1, "CurrencyType": 1, "AvailableOnlyOnceDuringSession": true)")});
    StartInLobby();
    SetBalances(0, 3);
    // Listed returns a copy of the ids, so the loop is not disturbed when a bought offer leaves
    // the list.
    for (const std::string& id : Listed()) {
        const auto before = Coins();
        // Waits for this very offer before tapping, since the banner may be showing another.
        Play("wait 0.8\nuntil offer/\"" + id + "\" 0.1\ntap offer-action");
        EXPECT_EQ(Coins() - before, coins.at(id));
    }
    Play("wait 5");
    EXPECT_FALSE(Drive().TapIfThere("offer-action"));
    EXPECT_EQ(Tokens(), 0);
    Restart();
    // Two were sold for good. The third was limited only for the session, so it is back after the
    // restart.
    EXPECT_THAT(Listed(), testing::ElementsAre("play"));
}

TEST_F(Offers, OnesToBeSeenOnceHaveTheirTurnAndGo) {
    ServeOffers({Offer("once", 1, R"("ShowOnlyOnce": true)"), Offer("each", 1, R"("ShowOnlyOnceDuringSession": true)"),
                 Offer("free", 1, R"("Price": 0)")});
    StartInLobby();
    // Ten seconds are five turns of the banner, enough for all three offers to have been shown.
    Play("wait 10");
    // A price of 0 is valid, unlike a negative one, and an offer without a limit stays.
    EXPECT_THAT(Listed(), testing::ElementsAre("free"));

    Restart();
    EXPECT_THAT(Listed(), testing::UnorderedElementsAre("each", "free"));
}

TEST_F(Offers, OneThatLeavesTheBannerWhileBeingPaidForIsStillDelivered) {
    ServeOffers({Offer("on", 700, R"("AndroidProductId": "velorun.offer.pitcrew", "ShowOnlyOnce": true)")});
    StartInLobby();
    SetBalances(0, 0);
    Play("until \"$2.99\"\ntap offer-action\nwait 4");
    // Confirms the situation under test: the purchase is still open, yet the offer has had its one
    // showing and is gone from the list.
    ASSERT_THAT(Listed(), testing::IsEmpty());
    Play("tap confirm-purchase");
    Collect();
    EXPECT_EQ(Coins(), 700);
    Restart();
    EXPECT_THAT(Listed(), testing::IsEmpty());
}

TEST_F(Offers, TheStoreOpensWhenTheServerHasAnsweredAndSellsThemToo) {
    ServeOffers({Offer("crate", 700, R"("AndroidProductId": "velorun.offer.pitcrew")")});
    // The good configuration is read back before it is overwritten, so that it can be restored
    // later.
    const std::string config = ReadFile(Options.ContentDir / "server/qx_config.json");
    // A lone brace cannot be parsed, so the store gets no usable answer.
    OverrideContent("server/qx_config.json", "{");
    Start();
    Drive().Wait(8);
    EXPECT_FALSE(Shop().IsReady().Value());
    EXPECT_EQ(Shop().RiseStoreHandler().GetRefreshCount(), 0) << "the departments are there from the start";

    OverrideContent("server/qx_config.json", config);
    // Nothing restarts the game here, so it must have asked the server again by itself.
    ASSERT_TRUE(Drive().WaitFor([this] { return Shop().Initialized().Value(); }));
    EXPECT_TRUE(Shop().IsReady().Value());
    // Both the price of a served offer and that of a regular shop item have to be known by now.
    EXPECT_EQ(Shop().GetPrice("velorun.offer.pitcrew"), "$2.99");
    EXPECT_EQ(Shop().GetPrice(StoreItemId::Tokens80), "$0.99");
}

TEST_F(Offers, ARewardedRacePaysOnlyForReachingTheFinish) {
    ServeOffers({fmt::format(R"({{"Id": "race", "TitleKey": "ok", "DescriptionKey": "ok", "HasButton": true,
        "ButtonAction": 7, "Environment": "Miami City", "Level": "Level 3", "Currencies": [{{"_type": 1, "_amount": 77}}]}})")});
    Store("QXGmmTutMNoooRe", R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
    StartInLobby();
    SetBalances(0, 0);

    // Holds one key instead of driving properly, and the race ends without its reward.
    Play("tap offer-action\nuntil GameUI\nwait 5\nkey right down\nuntil next 60\nkey right up");

    Play("through shop next\nwait 1");
    EXPECT_EQ(Tokens(), 0);

    // The unpaid attempt has not used up the offer, and with the autopilot the same race pays its
    // 77 tokens.
    Play("until offer-action\ntap offer-action\nautopilot\nuntil next\nthrough shop next");
    EXPECT_EQ(Tokens(), 77);
}

using PromoCodes = StoreFixture;

TEST_F(PromoCodes, PayOnceHoweverTheyAreEntered) {
    OverrideContent("server/pr_cd.json", R"({"PromoCodes": [{"Code": "broken", "Currencies": [{"_amount": -5}]},
                                                            {"Code": "summer", "Currencies": [{"_amount": 500}]}]})");
    StartInLobby();
    SetBalances(0, 0);
    // Opens a popup and types the code, but leaves the pressing to the caller by handing back the
    // button.
    const auto submit = [this](const std::string& code) {
        Get<IPromoCodesManager>().OpenPopup();
        Node& popup = Get<IPopupManager>().GetPopup<InputFieldPopup>()->GetNode();
        Play("tap InputFieldPopup/input\ntype " + code + "\nwait 0.1");
        return popup.Find("submit")->Get<Button>();
    };

    // Both are confirmed before the list has arrived.
    const Button* lower = submit("SUMMER");
    // Running both handlers directly confirms the two popups with nothing in between, before
    // either code could be marked as used. One must pay and the other must be refused.
    submit("summer")->Clicked.Execute();
    lower->Clicked.Execute();
    Play("until \"already been used\"\ntap MessagePopup/ok\ntap next");
    EXPECT_EQ(Coins(), 500);

    Restart();
    // The used code is remembered over the restart and in another spelling. The one with a
    // negative amount is refused as not valid.
    for (const auto& [code, answer] : {std::pair{"Summer", "already been used"}, {"broken", "not valid"}}) {
        submit(code);
        Play(fmt::format("tap submit\nuntil \"{}\"\ntap MessagePopup/ok\nwait 0.3", answer));
    }
    EXPECT_EQ(Coins(), 500);
}

TEST_F(PromoCodes, AreFoundInAnyCaseAndALostListIsNotCalledABadCode) {
    OverrideContent("server/pr_cd.json",
                    R"({"PromoCodes": [{"Code": "WinterRun", "Currencies": [{"_amount": 300}]}]})");
    StartInLobby();
    SetBalances(0, 0);
    // The second argument is what the script waits for, either a quoted text or the name of a
    // node.
    const auto redeem = [this](const std::string& code, const std::string& answer) {
        Get<IPromoCodesManager>().OpenPopup();
        Play(fmt::format("tap InputFieldPopup/input\ntype {}\ntap submit\nuntil {}", code, answer));
    };
    OverrideContent("server/pr_cd.json", "");  // as when the list cannot be downloaded
    redeem("winterrun", "\"No connection\"");
    Play("tap MessagePopup/ok\nwait 0.3");
    EXPECT_EQ(Coins(), 0);

    OverrideContent("server/pr_cd.json",
                    R"({"PromoCodes": [{"Code": "WinterRun", "Currencies": [{"_amount": 300}]}]})");
    // The same code now succeeds without a restart, so the failed attempt neither counted as a use
    // nor left the empty list in place.
    redeem("wINTERrUN", "skip-hint");
    Collect();
    EXPECT_EQ(Coins(), 300);
    redeem("WINTERRUN", "\"already been used\"");
}

using Messages = StoreFixture;

TEST_F(Messages, FollowOneAnotherAndShowOnceOnesNeverReturn) {
    // The first message has a negative reward and the second needs garage level 3, so the first
    // one to appear must be the gift.
    Serve(R"("CrmList": [
        {"Id": "bad", "ImageUrl": "/messages/welcome.png", "ButtonAction": 1, "RewardAmount": -9},
        {"Id": "later", "ImageUrl": "/messages/welcome.png", "RequireGarageLevel": 3},
        {"Id": "gift", "ImageUrl": "/messages/welcome.png", "HasEnterButton": true, "ButtonText": "Take it",
         "ButtonAction": 1, "RewardAmount": 900},
        {"Id": "news", "ImageUrl": "/messages/welcome.png", "HasEnterButton": true, "ButtonText": "Browse",
         "ButtonAction": 3, "ShowType": 1}])");
    StartInLobby();
    SetBalances(0, 0);
    Play("tap \"Take it\"");
    Collect();
    EXPECT_EQ(Coins(), 900);
    Play("tap \"Browse\"\nuntil StoreScreen\ntap back\nwait 1");
    EXPECT_FALSE(Drive().Sees("CrmPopup"));

    Restart();
    // A message shown once would come first if it returned. Finding this one within 2 seconds
    // shows that the gift did not.
    Play("until \"Browse\" 2");
}

TEST_F(Messages, WithOnlyOneEachReturnHomeBringsTheNextThatApplies) {
    Serve(R"("ShowOnlyOneCrmItem": true, "CrmList": [
        {"Id": "first", "ImageUrl": "/messages/welcome.png", "HasEnterButton": true, "ButtonText": "First",
         "ShowType": 1},
        {"Id": "later", "ImageUrl": "/messages/welcome.png", "HasEnterButton": true, "ButtonText": "Later",
         "RequireGarageLevel": 3},
        {"Id": "second", "ImageUrl": "/messages/welcome.png", "HasEnterButton": true, "ButtonText": "Second",
         "ShowType": 1}])");
    StartInLobby();
    // Leaves the home page and comes back, which is what brings the next message, then gives it 2
    // seconds to appear.
    const auto returnHome = [this] { Play("tap profile\nuntil ProfileScreen\ntap back\nwait 2"); };
    Play("tap \"First\"\nwait 2");
    // The second message applies as well, but has to wait for the next return home.
    EXPECT_FALSE(Drive().Sees("CrmPopup"));
    returnHome();
    Play("tap \"Second\"");
    returnHome();
    EXPECT_FALSE(Drive().Sees("CrmPopup")) << "each shows once in a run, and the garage is below level 3";

    auto& garage = Get<IGarageManager>();
    // Adds the points that level 3 needs, so the message skipped until now begins to apply.
    garage.AddGaragePoints(garage.GetGarageLevelData(3).PointsNeeded);
    Play("tap PackBuyPopup/close");  // the new garage level's pack
    returnHome();
    Play("tap \"Later\"");

    Restart();
    // A new run starts again from the top of the list, still with one message at a time.
    Play("tap \"First\"\nwait 2");
    EXPECT_FALSE(Drive().Sees("CrmPopup"));
}

}  // namespace
}  // namespace velorun
