/*
 * Kills and restarts the game at awkward moments and checks that what was earned or bought arrives
 * once. The tests play the interface by script, call Restart as the kill, then collect the reveals
 * that the next start brings and compare the balances. What has been promised but not yet granted
 * is kept in the PendingRewards record, which must be empty again at the end. Packs are configured
 * with known cards, so that balances tell how many were opened.
 */
#include <fmt/format.h>

#include "core/clock/ITimeService.hpp"
#include "core/products/IPendingRewards.hpp"
#include "drive/ScreenReader.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "platform/preferences/IPreferenceStore.hpp"
#include "store/StoreFixture.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"

namespace velorun {
namespace {

/// Whatever was earned or paid for arrives once, however the game is killed on the way.
class KeptRewards : public StoreFixture {
protected:
    /// A pack whose every card is one coin, but for a featured card of two nitro parts.
    void MakeGoldCoinsAndParts() {
        // Either card can be counted afterwards: an ordinary one adds a coin, a featured one two
        // parts, so coins plus half the parts is the number of cards.
        OverrideContent("config/pack_config/GoldPack.json", R"({"Id": "Gold", "Price": 25, "GetType": "Buy",
            "SellInStore": true, "BgReference": "packs/Gold", "FeaturedItemDropRate": 1,
            "FeaturedImportParts": [{"_rarity": "Common", "_specType": "Nitro", "_amount": 2}],
            "Currencies": [{"_type": "Coin", "_amount": 1}], "CurrenciesDropRates": [{"Currency": "Coin", "Rate": 100}]})");
    }

    int NitroParts() const { return Get<IInventoryManager>().GetAvailableImportParts(Rarity::Common, SpecType::Nitro); }

    /// Taps through every reveal that the start brings.
    void CollectAll() {
        while (Drive().WaitFor([this] { return Drive().Sees("RewardsPopup"); }, 1)) Collect();
    }

    void OpenStore() { Play("tap shop\nuntil StoreScreen\nwait 0.5"); }
};

TEST_F(KeptRewards, NoRunOfVideosAndKillsGivesMoreThanFiveVideoPacksADay) {
    OverrideContent("config/pack_config/AdsPack.json", R"({"Id": "Ads", "SellInStore": true, "GetType": "Ad",
        "BgReference": "packs/Ads", "Currencies": [{"_type": "Token", "_amount": 1}],
        "CurrenciesDropRates": [{"Currency": "Token", "Rate": 1}]})");
    StartInLobby();
    SetBalances(0, 0);
    int videos = 0;
    // Seven attempts are two more than the limit, so the loop has to end by the pack's
    // disappearance and not by its own count.
    for (int attempt = 0; attempt < 7; ++attempt) {
        OpenStore();
        // Looks at scrolled-away parts too, since a pack that is merely out of view would
        // otherwise pass for one that is gone.
        if (ScreenReader::Find("pack-Ads", ScreenReader::Reach::AlsoScrolledAway).empty()) break;
        Play("scroll pack-Ads\ntap pack-Ads/watch-ad\ntap PackBuyPopup/watch-ad\nuntil PackOpenPopup 10");
        ++videos;
        Restart();  // after the video, before the reveal
        CollectAll();
    }
    EXPECT_EQ(videos, 5);
    // Each video pack holds a single one-token card, so the tokens count the packs that were
    // really opened.
    EXPECT_EQ(Tokens(), 5);
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Ads), 0);

    Restart(TimeSpan::FromDays(1));
    OpenStore();
    EXPECT_FALSE(ScreenReader::Find("pack-Ads", ScreenReader::Reach::AlsoScrolledAway).empty())
        << "a new day, five new videos";
}

TEST_F(KeptRewards, TenPacksKeepTheirFeaturedCardThroughAKillAfterTheFirstCard) {
    MakeGoldCoinsAndParts();
    StartInLobby();
    // Exactly the price of ten packs at 25, so that the purse must be empty later.
    SetBalances(0, 250);
    OpenStore();
    Play("scroll pack-Gold/buy\ntap pack-Gold/buy\ntap buy-many\nuntil PackOpenPopup");
    // Taken before the first card is granted, this is the full list of what was drawn, to be held
    // against what arrives.
    const std::string owed = Stored("PendingRewards");
    // Lets the kill fall in the middle of the reveal, after at least one card has reached the
    // player.
    ASSERT_TRUE(Drive().WaitFor([this] { return Coins() + NitroParts() > 0; }, 5));
    Restart();
    EXPECT_EQ(Tokens(), 0);
    CollectAll();

    // For example, two featured cards and eight ordinary ones give 4 parts and 8 coins, and 8 + 4
    // / 2 is 10.
    EXPECT_EQ(Coins() + NitroParts() / 2, 10) << owed;
    EXPECT_GE(NitroParts(), 2) << "at least one featured card in ten";
    // Splitting gives one piece more than there are occurrences: two ImportPart entries make three
    // pieces, hence the 1 taken off.
    const auto featuredOwed = std::ranges::distance(owed | std::views::split(std::string_view("ImportPart"))) - 1;
    EXPECT_EQ(NitroParts() / 2, featuredOwed) << "the very cards drawn when they were paid for: " << owed;
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Gold), 0);
    EXPECT_EQ(Stored("PendingRewards"), "[]");
}

TEST_F(KeptRewards, PacksInStockCanBeOpenedAfterTheirSaleIsOver) {
    StartInLobby();
    const DateTime now = Get<ITimeService>().Time();
    const DateTime end = Get<IPackManager>().GetPack(PackId::VoitureNoire).AvailabilityData.GetEndTime(now);
    Get<IPackManager>().AddPack(PackId::VoitureNoire, 2);  // as a kill on the pack's last day leaves them
    // Lands the restart one hour after the sale has ended.
    const TimeSpan away = end - now + TimeSpan::FromHours(1);
    // The free pack is not due after the restart, so that the badge is the held packs' alone.
    Get<IPreferenceStore>().SetString("QXPaStSSSD", fmt::format(R"({{"FreePackTime": {{"_dateTimeString": "{}"}}}})",
                                                                (now + away + TimeSpan::FromHours(3)).ToString()));
    Restart(away);
    EXPECT_TRUE(Drive().Sees("free-badge"));

    OpenStore();
    Play("scroll pack-VoitureNoire\ntap pack-VoitureNoire/free\nuntil PackBuyPopup");
    // The sale is over, so neither the shop nor the popup may offer the pack for tokens; only the
    // two already held can be opened.
    EXPECT_FALSE(Drive().Sees("pack-VoitureNoire/buy"));
    EXPECT_FALSE(Drive().Sees("PackBuyPopup/for-tokens"));
    Play("tap PackBuyPopup/\"FREE x2\"");
    Collect();
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::VoitureNoire), 0);
    Play("tap PackBuyPopup/close\ntap back\nwait 0.5");
    EXPECT_FALSE(Drive().Sees("free-badge"));
}

TEST_F(KeptRewards, AMessagesRewardIsOwedWhileItIsOnScreen) {
    Serve(R"("CrmList": [{"Id": "gift", "ImageUrl": "/messages/welcome.png", "HasEnterButton": true,
        "ButtonText": "Take it", "ButtonAction": 1, "CurrencyType": 1, "RewardAmount": 25},
        {"Id": "closed", "ImageUrl": "/messages/welcome.png", "Delay": 5, "HasEnterButton": true, "HasCloseButton": true,
        "ButtonText": "Take this", "ButtonAction": 1, "CurrencyType": 1, "RewardAmount": 10}])");
    StartInLobby();
    SetBalances(0, 0);
    // The message is only on screen, nothing is tapped. Being shown is what makes its reward owed,
    // and so the kill that follows must not lose it.
    Play("until \"Take it\"");
    Restart();
    CollectAll();
    EXPECT_EQ(Tokens(), 25);

    // Shown once and owed, its reward comes however the message is closed.
    Play("until \"Take this\"\ntap CrmPopup/close");
    CollectAll();
    EXPECT_EQ(Tokens(), 35);
    // A further start must bring back neither the messages nor their rewards.
    Restart();
    Play("wait 2");
    EXPECT_FALSE(Drive().Sees("CrmPopup")) << "both were shown";
    EXPECT_FALSE(Drive().Sees("RewardsPopup"));
    EXPECT_EQ(Tokens(), 35);
}

// This message returns at every launch, so it may not owe its reward on sight as one shown once
// does, or each start would pay 25 tokens. Only the tap makes it owed.
TEST_F(KeptRewards, AMessageOfEveryLaunchOffersItsRewardAgainAfterAKillAndKeepsItOnceTaken) {
    Serve(R"("CrmList": [{"Id": "daily", "ImageUrl": "/messages/welcome.png", "ShowType": 1, "HasEnterButton": true,
        "ButtonText": "Take it", "ButtonAction": 1, "CurrencyType": 1, "RewardAmount": 25}])");
    StartInLobby();
    SetBalances(0, 0);
    Play("until \"Take it\"");
    Restart();  // offered, not yet taken
    Play("until \"Take it\"\ntap \"Take it\"\nuntil RewardsPopup");
    // The tap has made the reward owed, but the purse grows only with the reveal.
    EXPECT_EQ(Tokens(), 0);
    Restart();  // taken, before its reveal
    Play("until RewardsPopup");
    EXPECT_FALSE(Drive().Sees("CrmPopup")) << "what the last run owes comes before this run's message";
    Collect();
    EXPECT_EQ(Tokens(), 25);
    Play("until \"Take it\"\ntap \"Take it\"");
    CollectAll();
    EXPECT_EQ(Tokens(), 50) << "one reward for each run in which it was taken";
    Restart();
    Play("until \"Take it\"");
    EXPECT_EQ(Tokens(), 50) << "offered, not granted";
}

TEST_F(KeptRewards, TicketsGivenToAFullCounterAreKeptAboveIt) {
    StartInLobby();
    auto& tickets = Get<IDailyEventsManager>();
    ASSERT_TRUE(tickets.IsTicketsFull());
    Get<IPendingRewards>().Give({Ticket{TicketType::Daily, 5}});
    Collect();
    // A gift may pass the maximum, while the refill by waiting, checked at the end, stops there.
    EXPECT_EQ(tickets.Tickets().Value(), ITicket::MaxTickets + 5);

    Restart();
    EXPECT_EQ(Get<IDailyEventsManager>().Tickets().Value(), ITicket::MaxTickets + 5);
    Get<IDailyEventsManager>().UseTickets(7);
    // Seven taken from five above full leave two missing, and the price is 5 for each of those.
    EXPECT_EQ(Get<IDailyEventsManager>().GetTicketsRefillPrice(), 2 * 5);
    Drive().Sleep(TimeSpan::FromHours(1).TotalSeconds());
    Get<IDailyEventsManager>().CheckForTicketRefill();
    EXPECT_EQ(Get<IDailyEventsManager>().Tickets().Value(), ITicket::MaxTickets) << "waiting fills up to full only";
}

TEST_F(KeptRewards, TheShopBadgeComesWhenTheFreePackFallsDueAndGoesWhenItIsTaken) {
    StartInLobby();
    OpenStore();
    Play("tap pack-Standard/free\ntap open-free");
    Collect();
    Play("tap PackBuyPopup/close\ntap back\nwait 0.5");
    EXPECT_FALSE(Drive().Sees("free-badge"));

    // Left running on the home page: no screen opens or closes.
    Drive().Sleep(TimeSpan::FromHours(4).TotalSeconds());
    Play("until free-badge 1");
    // Takes the pack through the managers and not through the shop, so that the badge has to go
    // without a screen opening or closing.
    Get<IStoreManager>().CardPackStoreHandler().OpenHourlyPack();
    Get<IPackManager>().OweCards(Get<IPackManager>().GetPack(PackId::Standard), 1);
    Play("gone free-badge 1");
}

}  // namespace
}  // namespace velorun
