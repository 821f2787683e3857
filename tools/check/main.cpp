/*
 * Runs the checks from the command line and turns the outcome into the exit code, 0 for success
 * and 1 for a finding or a failed run. The content is checked first; the level trials and the
 * career follow if asked for. A failure leaves the later stages unrun.
 */
#include <fmt/format.h>

#include "app/CommandLine.hpp"
#include "check/CareerRun.hpp"
#include "check/ContentCheck.hpp"
#include "check/FreshGame.hpp"
#include "check/LevelTrials.hpp"

using namespace velorun;

namespace {

bool CheckContent(const std::filesystem::path& content) {
    // The checks get their services through Inject, so the game is built first and stays until
    // they are done.
    const FreshGame game(content, 1);
    const auto findings = ContentCheck::RunAll().All();
    for (const std::string& finding : findings) fmt::print("{}\n", finding);
    fmt::print("{}\n", findings.empty() ? "the content is sound" : fmt::format("{} things are wrong", findings.size()));
    return findings.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content;
    std::string only;
    bool levels = false;
    bool career = false;

    CLI::App app("Checks Velorun's content, and reports what is wrong with file and key.", "velorun-check");
    app.add_option("--content", content, "The content folder, when not the game's own")->type_name("DIR");
    auto* levelsFlag = app.add_flag("--levels", levels, "Also race every level with the autopilot");
    // `needs` makes --only without --levels a parse error.
    app.add_option("--only", only, "Race only this level, or the levels of this place")->needs(levelsFlag);
    app.add_flag("--career", career, "Also play the whole career as a player who never pays");

    // The options are bound to the variables above, and the lambda reads them by reference, so it
    // must run after the parsing.
    return RunProgram(app, argc, argv, [&] {
        bool sound = CheckContent(content);
        if (sound && levels) sound = RunLevelTrials(content, only);
        if (sound && career) sound = RunCareer(content);
        return sound ? 0 : 1;
    });
}
