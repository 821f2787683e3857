/*
 * Turns each ".drive" file in tests/play into a test that starts the game and runs that script to
 * its end.
 */
#include "drive/Script.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

/// Each script beside this file plays the game from its first launch.
class Scripts : public GameTest, public testing::WithParamInterface<std::string> {
public:
    static std::filesystem::path Folder() { return SourceFolder() / "tests/play"; }

    // Sorted because a directory is listed in no particular order.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.path().extension() == ".drive") names.push_back(entry.path().stem());
        }
        std::ranges::sort(names);
        return names;
    }
};

TEST_P(Scripts, PlaysToItsEnd) {
    RunScriptFile(Start(), Folder() / (GetParam() + ".drive"));
}

// The file's stem becomes part of the test's name, so it may hold letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Play, Scripts, testing::ValuesIn(Scripts::Names()),
                         [](const auto& script) { return script.param; });

}  // namespace

}  // namespace velorun
