#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "drive/Driver.hpp"
#include "drive/TemporaryFolder.hpp"
#include "engine/Engine.hpp"
#include "server/Server.hpp"

namespace velorun {

/// The real game on virtual time, with a data folder and a server of its own. A test fails by itself when the game
/// asked for a text that the table lacks.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Launches the game, which then shows the consent popup. Returns its driver.
    Driver& Start();
    /// Launches the game of a player who has consented and driven the first race, and waits for the home page.
    Driver& StartInLobby();
    /// Ends the game as a kill would, and after `away` waits for the lobby of a new one.
    void Restart(TimeSpan away = {});

    /// Ends the game, and starts no other.
    void Stop() { _driver.reset(); }

    Driver& Drive() { return *_driver; }
    /// Runs driver commands, one a line.
    void Play(const std::string& script);

    /// A project-wide service, or else one of the newest scene that has it.
    template <class T>
    T& Get() const {
        for (const Container* container : Containers()) {
            if (T* service = container->TryResolve<T>()) return *service;
        }
        Container::ThrowUnbound(TypeName<T>());
    }

    /// The text of a saved record.
    std::string Stored(const std::string& key) const;
    /// How many frames of the script leave these records changed. A kill may come after any frame.
    int FramesThatChange(const std::vector<std::string>& keys, const std::string& script);

    // Before the game is started:
    void Store(const std::string& key, const std::string& text);
    /// Gives the game a copy of the content in which this file reads as `text`.
    void OverrideContent(const std::filesystem::path& file, const std::string& text);
    /// The same, with the first `from` in the file replaced by `to`.
    void EditContent(const std::filesystem::path& file, const std::string& from, const std::string& to);
    /// Points a player who has consented at a server of the game's own, on a free port, that is down until it is made
    /// from the options returned.
    ServerOptions ServerDownAtFirst(const UtcClock& clock = UtcClock::System());

    static std::filesystem::path SourceFolder();

    GameOptions Options;

private:
    void TearDown() override;
    std::vector<const Container*> Containers() const;

    TemporaryFolder _folder;
    std::unique_ptr<Driver> _driver;
};

}  // namespace velorun
