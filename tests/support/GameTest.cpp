/*
 * Launches, restarts and inspects the game for the tests. Everything a game keeps lives in a
 * temporary data folder that outlasts the driver, so a test can end one game, change saved records
 * or content, and start another on the same save. Options must be complete before the launch,
 * since the driver takes them when it is made.
 */
#include "support/GameTest.hpp"

#include <fstream>
#include <sstream>

#include "core/localization/ILocalizationManager.hpp"
#include "drive/Saves.hpp"
#include "drive/Script.hpp"
#include "engine/base/Files.hpp"
#include "engine/scene/SceneManager.hpp"
#include "platform/preferences/SqlitePreferenceStore.hpp"

namespace velorun {

namespace fs = std::filesystem;

GameTest::GameTest() {
    Options.DataDir = _folder.Path() / "data";
    fs::create_directory(Options.DataDir);
}

void GameTest::TearDown() {
    // A test that never started the game, or stopped it, has nothing to ask.
    if (_driver) {
        EXPECT_THAT(Get<ILocalizationManager>().MissingKeys(), testing::IsEmpty());
    }
}

Driver& GameTest::Start() {
    // Ends the old game first; the assignment alone would build the new one while the old still
    // had the data folder open.
    _driver.reset();
    _driver = std::make_unique<Driver>(Options);
    _driver->Frame();
    return *_driver;
}

Driver& GameTest::StartInLobby() {
    _driver.reset();
    Saves::SkipFirstRun(Options.DataDir);
    Start().Until("Lobby");
    _driver->Wait(0.1);
    return *_driver;
}

void GameTest::Restart(TimeSpan away) {
    _driver->Restart(away);
    _driver->Until("Lobby");
    _driver->Wait(0.1);
}

ServerOptions GameTest::ServerDownAtFirst(const UtcClock& clock) {
    ServerOptions where{.Root = FindContentFolder() / "server", .Clock = &clock};
    {
        // Made only to learn a free port. It goes down at the end of this block, while the port
        // and address are kept for the game and for the server that the test makes later. The
        // options hold a pointer to `clock`, which must outlive them.
        const Server free(where);
        where.Port = free.Port();
        Options.Server = free.Url();
    }
    Store("QXPRmmODKEMPol", R"({"IsPolicyAccepted":true})");
    return where;
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    RunScript(*_driver, lines, SourceFolder() / "tests/play/inline");
}

std::vector<const Container*> GameTest::Containers() const {
    Engine& engine = Engine::Current();
    std::vector<const Container*> containers;
    for (const Node* root : engine.Scenes().Root().Children()) {
        // Inserting at the front reverses the order: scenes A and B give B, A and then the engine.
        // Get takes the first match, so a scene's service wins over one of the engine's.
        if (const Scene* scene = engine.Scenes().SceneOf(*root))
            containers.insert(containers.begin(), &scene->Services);
    }
    containers.push_back(&engine.Services());
    return containers;
}

std::string GameTest::Stored(const std::string& key) const {
    return Get<IPreferenceStore>().GetString(key);
}

int GameTest::FramesThatChange(const std::vector<std::string>& keys, const std::string& script) {
    const auto committed = [&] {
        std::string records;
        // The line break keeps neighbouring values apart: "ab" and "" differ from "a" and "b".
        for (const std::string& key : keys) records += Stored(key) + "\n";
        return records;
    };
    std::string last = committed();
    int changes = 0;
    Drive().AfterFrame = [&] {
        std::string now = committed();
        // Compares all the records together, so several that change in one frame count once.
        changes += now != last;
        last = std::move(now);
    };
    Play(script);
    // The hook refers to locals of this method, so it must be gone before the return.
    Drive().AfterFrame = nullptr;
    return changes;
}

void GameTest::Store(const std::string& key, const std::string& text) {
    // Ends the game before its database is written from outside.
    _driver.reset();
    SqlitePreferenceStore(Options.DataDir / "preferences.db").SetString(key, text);
}

void GameTest::OverrideContent(const fs::path& file, const std::string& text) {
    // Only the first override copies the content. Later ones write into the same copy, so they add
    // up and the source folder stays unchanged.
    if (Options.ContentDir.empty()) {
        Options.ContentDir = _folder.Path() / "content";
        fs::copy(FindContentFolder(), Options.ContentDir, fs::copy_options::recursive);
    }
    fs::create_directories((Options.ContentDir / file).parent_path());
    std::ofstream(Options.ContentDir / file) << text;
}

void GameTest::EditContent(const fs::path& file, const std::string& from, const std::string& to) {
    // Reads the copy if there is one, so edits to the same file build on each other.
    std::string text = ReadFile((Options.ContentDir.empty() ? FindContentFolder() : Options.ContentDir) / file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " lacks " << from;
    OverrideContent(file, text.replace(at, from.size(), to));
}

fs::path GameTest::SourceFolder() {
    return FindContentFolder().parent_path();
}

}  // namespace velorun
