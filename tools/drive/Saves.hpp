#pragma once

#include <filesystem>

namespace velorun {

class Driver;

/// Players who are further on than a new one.
namespace Saves {

/// Before the game is started: the player has consented, driven the first race and read the welcome.
void SkipFirstRun(const std::filesystem::path& dataDir);

/// Gives the player every car and season, with parts and money to spare, and restarts on the home page.
void MakeRich(Driver& driver);

}  // namespace Saves
}  // namespace velorun
