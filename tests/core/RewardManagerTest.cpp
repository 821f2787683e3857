/*
 * Gives one reward list holding every kind of product, restarts the game and asks each owning
 * manager what it now has. Reading after the restart proves both that the product arrived and that
 * it was saved. The amounts differ from product to product, so one that lands with the wrong owner
 * shows up as a wrong number.
 */
#include "core/account/IAccountManager.hpp"
#include "core/products/IRewardManager.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "modes/events/ISpecialEventsManager.hpp"
#include "store/packs/IPackManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {
namespace {

using Granting = GameTest;

TEST_F(Granting, EveryKindOfProductReachesItsOwnerAndIsSaved) {
    StartInLobby();
    const int fullTank = Get<IGarageManager>().GetFuel(CarId::Camry);
    const int duelTickets = Get<IMultiplayerManager>().AvailableTickets();
    // Fuel and both kinds of event tickets are used up first; with a full tank or full stock the
    // reward could not be seen to work.
    Get<IGarageManager>().UseFuel(CarId::Camry);
    ASSERT_LT(Get<IGarageManager>().GetFuel(CarId::Camry), fullTank);
    Get<IDailyEventsManager>().UseTickets(ITicket::MaxTickets);
    Get<ISpecialEventsManager>().UseTickets(ITicket::MaxTickets);

    Get<IRewardManager>().Reward({Currency{CurrencyType::Token, 1}, Blueprint{CarId::Jesko, 2},
                                  ImportPartCard{Rarity::Rare, SpecType::Nitro, CarId::Senna, 3},
                                  ImportPartCard{Rarity::Epic, SpecType::Nitro, CarId::Senna, 4},
                                  Pack{PackId::Standard, 5}, Fuel{}, Ticket{TicketType::Daily, 6},
                                  Ticket{TicketType::Special, 7}, Ticket{TicketType::Multiplayer, 8}});
    Restart();

    const auto& inventory = Get<IInventoryManager>();
    // A new player has 50 tokens, and the reward adds 1.
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), 51);
    EXPECT_EQ(inventory.GetAvailableCards(CarId::Jesko), 2);
    // Rare parts are counted by rarity and spec, epic ones by car, so the two cards for the same
    // car must not mix.
    EXPECT_EQ(inventory.GetAvailableImportParts(Rarity::Rare, SpecType::Nitro), 3);
    EXPECT_EQ(inventory.GetAvailableEpicImportParts(CarId::Senna), 4);
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Standard), 5);
    EXPECT_EQ(Get<IGarageManager>().GetFuel(CarId::Camry), fullTank);
    EXPECT_EQ(Get<IDailyEventsManager>().Tickets().Value(), 6);
    EXPECT_EQ(Get<ISpecialEventsManager>().Tickets().Value(), 7);
    // Duel tickets were not spent beforehand, so the 8 come on top of the count taken at the
    // start.
    EXPECT_EQ(Get<IMultiplayerManager>().AvailableTickets(), duelTickets + 8);
}

}  // namespace
}  // namespace velorun
