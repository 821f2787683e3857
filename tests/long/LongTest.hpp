#pragma once

#include <map>

#include "support/GameTest.hpp"

namespace velorun {

class Server;

/// What the long runs share. Each has a relay to itself, so that runs side by side never meet in a two-player race.
class LongTest : public GameTest {
protected:
    using Records = std::map<std::string, std::string>;

    LongTest();
    ~LongTest() override;

    /// Starts the game of a player deep into the career, with every car and plenty of everything.
    void StartRich();

    /// Leaves whatever shows by the controls that a player would try. False when that never leads to the home page.
    bool FindWayHome();
    /// Goes from the home page into each part of the lobby, as far as it is open to this player.
    void VisitScreens();
    void ExpectNothingNegative() const;

    /// Every saved text.
    Records StoredRecords() const;

private:
    bool IsHome();

    std::unique_ptr<Server> _relay;
};

}  // namespace velorun
