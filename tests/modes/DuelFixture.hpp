/*
 * Prepares a game whose saved record and garage are written before it starts, and points it at a
 * relay that the test itself runs on a local port, so that duel tests can search, race and check
 * tickets and rating without an outside server.
 */
#pragma once

#include <fmt/format.h>

#include "core/flow/IGameManager.hpp"
#include "engine/base/Files.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "server/Server.hpp"
#include "support/GameTest.hpp"

namespace velorun {

/// A player with one car and a rating of 1,000, and a server with a relay.
class DuelFixture : public GameTest {
protected:
    static constexpr auto RecordKey = "MMMMKVaaurelZedmmmm";
    static constexpr auto FreshRecord = R"({"Tickets":3,"Score":1000,"CollectedRewardsCount":8})";
    static constexpr auto SearchScript =
        "tap duel-tile\ntap find-opponent\ntap car-Camry\ntap play\nuntil SearchingForOpponentView\n";

    DuelFixture() {
        // Relay is declared further down, but members are initialised before this body runs, so
        // its port is already known here.
        Options.Rooms = fmt::format("127.0.0.1:{}", Relay->Port());
        Store("YWHdikePuNqjv", R"({"Cars":[{"Id":0,"Stars":1,"Specs":[)"
                               R"({"SpecType":0},{"SpecType":1},{"SpecType":2},{"SpecType":3}]}]})");
        Store(RecordKey, FreshRecord);
    }

    IMultiplayerManager& Duel() { return Get<IMultiplayerManager>(); }
    IMatchNetworkManager& Match() { return Get<IMatchNetworkManager>(); }

    std::unique_ptr<Server> Relay =
        std::make_unique<Server>(ServerOptions{.Root = FindContentFolder() / "server", .Rooms = true});
};

}  // namespace velorun
