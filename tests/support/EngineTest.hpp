/*
 * Runs an engine without the game on a temporary folder, for tests of templates and nodes.
 * StartWith writes files and replaces the engine, Build does so for one template and returns its
 * node, and Frames advances time by hand.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

/// A bare engine over a content folder that the test writes.
class EngineTest : public testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    EngineTest() {
        std::string pattern = std::filesystem::temp_directory_path() / "velorun-XXXXXX";
        // mkdtemp writes the final name over the X characters, so it needs a mutable buffer.
        _folder = mkdtemp(pattern.data());
        StartWith({});
    }

    ~EngineTest() override {
        // Members outlive this body, so the engine is ended explicitly before its folder is
        // deleted.
        _engine.reset();
        std::filesystem::remove_all(_folder);
    }

    void StartWith(Files files) {
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((_folder / name).parent_path());
            std::ofstream(_folder / name) << text;
        }
        // Destroys the previous engine, so node references from before are invalid. Files of
        // earlier calls stay in the folder.
        _engine.emplace(Engine::Options{_folder});
    }

    Node& Build(const char* xml) {
        StartWith({{"ui/Test.xml", xml}});
        return Instantiate("Test", Root());
    }

    void Frames(int count = 1) {
        while (count-- > 0) _engine->RunFrame(1.0 / 60);
    }

    Node& Root() { return _engine->Scenes().Root(); }

private:
    std::filesystem::path _folder;
    std::optional<Engine> _engine;
};

}  // namespace velorun
