/*
 * Plants one fault in each of six content files, starts the game on them and expects the content
 * check to report them all in a single run. The edits come before Start so that the game loads the
 * faulty files.
 */
#include "check/ContentCheck.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using CheckTest = GameTest;

TEST_F(CheckTest, EachFaultIsNamedWithItsFileAndKey) {
    EditContent("config/car_configs/ES.json", "\"Stars\": [", "\"Stars\": [1, ");
    EditContent("config/GarageConfig.json", "\"Level\": 3", "\"Level\": 4");
    // The old rate becomes the value of Priority and the featured rate 0, so the rates no longer
    // add up.
    EditContent("config/pack_config/GoldPack.json",
                "\"FeaturedItemDropRate\": ", "\"FeaturedItemDropRate\": 0, \"Priority\": ");
    EditContent("config/seasons/Season 2.json", "\"Flags\": [",
                R"("Flags": [{"Goal": "AirTime"}, {"Goal": "AirTime"}, )");
    EditContent("ui/lobby/SettingsScreen.xml", "setting_reset", "setting_rest");
    EditContent("ui/lobby/ProfileScreen.xml", "id=\"points\"", "");
    Start();
    const auto findings = ContentCheck::RunAll().All();
    // These are regular expressions, hence the escaped brackets. Levels[2] counts from zero: it is
    // the entry that was level 3.
    for (const char* fault :
         {"GameConfig.json: CarFuelAdReduceTimes: has no row for ES", "GarageConfig.json: Levels\\[2\\]",
          "GoldPack.json: the rates: add up to", "Season 2.json: .*: lists a flag twice",
          "setting_rest: is not in the text table", "ProfileScreen.xml:1: needs a Label with id \"points\""}) {
        EXPECT_THAT(findings, testing::Contains(testing::ContainsRegex(fault)));
    }
}

}  // namespace

}  // namespace velorun
