// Rewards from being owed to being owned: by the reveal, by a tap, by a closed popup and across a kill.

#include "core/products/IPendingRewards.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "modes/events/ISpecialEventsManager.hpp"
#include "store/StoreFixture.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {
namespace {

constexpr PackId OffSale = PackId::VoitureNoire;

class OwedRewards : public StoreFixture {
protected:
    /// With a pack that the store does not list, and that always holds one coin.
    void Launch() {
        // The only card is one coin, so Coins counts the packs opened and Stock those still
        // closed.
        OverrideContent("config/pack_config/VoitureNoirePack.json", R"({
            "Id": "VoitureNoire", "BgReference": "packs/VoitureNoire",
            "Currencies": [{"_type": "Coin", "_amount": 1}], "CurrenciesDropRates": [{"Currency": "Coin", "Rate": 100}]})");
        StartInLobby();
        SetBalances(0, 0);
    }

    void Give(std::vector<Product> products) const { Get<IPendingRewards>().Give(std::move(products)); }
    int Stock() const { return Get<IPackManager>().GetAvailablePacksCount(OffSale); }
};

TEST_F(OwedRewards, PacksThatAKillLeftUnopenedAreRevealedAtTheNextStart) {
    Launch();
    // The kill falls after the first, second or third pack. With 2, two coins are already in the
    // purse and only one more may come after the restart.
    for (const int opened : {1, 2, 3}) {
        SCOPED_TRACE(opened);
        // Starts each round from zero, as the coins of the round before would satisfy the wait at
        // once.
        SetBalances(0, 0);
        Give({Pack{OffSale, 3}, Currency{CurrencyType::Token, 7}});
        ASSERT_TRUE(Drive().WaitFor([&] { return Coins() == opened; }));
        Restart();
        Play("until RewardsPopup/next\ntap RewardsPopup/next\ngone RewardsPopup");
        EXPECT_EQ(Coins(), 3);
        EXPECT_EQ(Tokens(), 7);
        EXPECT_EQ(Stock(), 0);
    }
}

TEST_F(OwedRewards, ATapOpensAHundredPacksAndStocksTheRest) {
    Launch();
    Give({Pack{OffSale, 1000}, Currency{CurrencyType::Token, 7}});
    Collect();
    // One tap opens no more than 100 of the 1000. The other 900 go to stock and are not lost, and
    // the tokens listed behind the packs are still paid.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Stock(), 900);
    EXPECT_EQ(Tokens(), 7);
}

TEST_F(OwedRewards, APopupThatIsClosedEarlyOrWhileWaitingStillPays) {
    Launch();
    Give({Pack{OffSale, 5}, Currency{CurrencyType::Token, 7}});
    // Given while the first reveal is still running, so this one has to wait its turn.
    Give({Currency{CurrencyType::Token, 20}});
    ASSERT_TRUE(Drive().WaitFor([&] { return Coins() == 2; }));
    // The first call closes the popup in the middle of its reveal, the second the one that was
    // waiting.
    Get<IPopupManager>().HidePopup();
    Get<IPopupManager>().HidePopup();
    Drive().Wait(1);
    Restart();
    EXPECT_FALSE(Drive().Sees("RewardsPopup"));
    // How many packs were opened before the popup closed is left free; opened and stocked together
    // must be the five given.
    EXPECT_EQ(Coins() + Stock(), 5);
    EXPECT_EQ(Tokens(), 27);
}

TEST_F(OwedRewards, EachKindReachesItsOwnerAndAnEmptyOneStallsNothing) {
    Launch();
    auto& inventory = Get<IInventoryManager>();
    auto& garage = Get<IGarageManager>();
    // Fuel and tickets are first brought below full, as a refill of something full could not be
    // seen. The car has to be unlocked before its fuel can be used.
    inventory.AddCards(CarId::Camry, garage.GetCardsForStar(CarId::Camry, 1));
    Play("through home-page unlock next close");
    const int fullTank = garage.GetFuel(CarId::Camry);
    garage.UseFuel(CarId::Camry);
    ASSERT_LT(garage.GetFuel(CarId::Camry), fullTank);
    Get<IDailyEventsManager>().UseTickets(5);
    Get<ISpecialEventsManager>().UseTickets(5);
    const int duelTickets = Get<IMultiplayerManager>().AvailableTickets();

    // The worthless currency stands first on purpose: everything behind it must still be paid.
    Give({Currency{CurrencyType::Coin, 0}, Blueprint{CarId::NSX, 2},
          ImportPartCard{Rarity::Epic, SpecType::Nitro, CarId::Senna, 3},
          ImportPartCard{Rarity::Rare, SpecType::Handling, CarId::Senna, 4}, Fuel(), Ticket{TicketType::Daily, 1},
          Ticket{TicketType::Special, 2}, Ticket{TicketType::Multiplayer, 3}});
    Drive().Until("RewardsPopup/next");

    EXPECT_EQ(inventory.GetAvailableCards(CarId::NSX), 2);
    // Epic parts are counted by car. The Rare ones below are counted by rarity and kind alone,
    // although their card names a car as well.
    EXPECT_EQ(inventory.GetAvailableEpicImportParts(CarId::Senna), 3);
    EXPECT_EQ(inventory.GetAvailableImportParts(Rarity::Rare, SpecType::Handling), 4);
    EXPECT_EQ(garage.GetFuel(CarId::Camry), fullTank);
    // Five were used and one came back, which leaves four missing; of the special tickets two came
    // back, which leaves three.
    EXPECT_EQ(Get<IDailyEventsManager>().Tickets().Value(), ITicket::MaxTickets - 4);
    EXPECT_EQ(Get<ISpecialEventsManager>().Tickets().Value(), ITicket::MaxTickets - 3);
    EXPECT_EQ(Get<IMultiplayerManager>().AvailableTickets(), duelTickets + 3);
}

}  // namespace
}  // namespace velorun
