/*
 * Holds plain records for capacities, level rewards, unlock values and a leaderboard, each with a
 * `Describe` that ties its fields to keys in the data. The outer records contain lists of the
 * inner ones, so describing the outer one takes in its rows too. No key is marked as required, and
 * the plain fields start at zero, false or empty.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/preferences/Serialized.hpp"
#include "core/products/Product.hpp"
#include "engine/data/Archive.hpp"

// Shapes that are kept for later. No rule of the game reads them.
namespace velorun {

// Amounts are 64-bit, so they can go beyond the 2,147,483,647 that a 32-bit integer holds.
struct DefaultsConfig {
    std::int64_t CashCapacity = 0;
    std::int64_t DiamondsCapacity = 0;
    std::int64_t TicketsCapacity = 0;
    std::int64_t StorageCapacity = 0;

    void Describe(Archive& archive) {
        archive("CashCapacity", CashCapacity);
        archive("DiamondsCapacity", DiamondsCapacity);
        archive("TicketsCapacity", TicketsCapacity);
        archive("StorageCapacity", StorageCapacity);
    }
};

struct LevelData {
    int Level = 0;
    std::int64_t XpPoints = 0;
    std::vector<Product> Rewards;

    void Describe(Archive& archive) {
        archive("Level", Level);
        archive("XpPoints", XpPoints);
        archive("Rewards", Rewards);
    }
};

// Nothing here sorts the rows or refuses two with the same `Level`; code that looks one up can't
// take either for granted.
struct LevelsConfig {
    std::vector<LevelData> Levels;

    void Describe(Archive& archive) { archive("Levels", Levels); }
};

struct UnlockData {
    int Level = 0;
    std::int64_t NewValue = 0;

    void Describe(Archive& archive) {
        archive("Level", Level);
        archive("NewValue", NewValue);
    }
};

struct UnlockConfig {
    std::vector<UnlockData> Data;

    void Describe(Archive& archive) { archive("Data", Data); }
};

struct LeaderboardPlayerData {
    std::string Name;
    std::string Image;
    std::int64_t Cash = 0;
    // Read from the data as it stands, not worked out from the row's index in `Players`.
    int Position = 0;
    bool IsPlayer = false;

    void Describe(Archive& archive) {
        archive("Name", Name);
        archive("Image", Image);
        archive("Cash", Cash);
        archive("Position", Position);
        archive("IsPlayer", IsPlayer);
    }
};

struct LeaderboardData {
    std::vector<LeaderboardPlayerData> Players;
    DateTime LastUpdateDateTime;

    void Describe(Archive& archive) {
        archive("Players", Players);
        // The key differs from the field's name, and the date goes through `DescribeDate` instead
        // of the archive directly.
        DescribeDate(archive, "LastUpdateDateTimeString", LastUpdateDateTime);
    }
};

}  // namespace velorun
