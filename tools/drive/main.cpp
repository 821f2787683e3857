/*
 * Reads the game options and the name of a script from the command line, then plays that script
 * through a single driver. The work sits in the callback handed to RunProgram, and it captures the
 * options by reference.
 */
#include <iostream>

#include "app/CommandLine.hpp"
#include "drive/Driver.hpp"
#include "drive/Script.hpp"

using namespace velorun;

int main(int argc, char** argv) {
    GameOptions options;
    std::string script;
    const auto setStart = [&](const std::string& text) {
        options.VirtualStart = DateTime::ParseIso(text);
        // Without --now the value stays unset; the default named below only goes into the help
        // text.
        if (!options.VirtualStart) throw CLI::ValidationError("--now", "expected a time such as 2027-01-04T12:00:00Z");
    };

    CLI::App app("Plays Velorun from a script, on virtual time and with no display.", "velorun-drive");
    AddGameOptions(app, options);
    app.add_option("--seed", options.Seed, "One seed and one script give one run")->capture_default_str();
    app.add_option_function<std::string>("--now", setStart, "When the run starts")
        ->default_str(Driver::DefaultStart.ToIso());
    app.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    app.footer(ScriptHelp());

    return RunProgram(app, argc, argv, [&] {
        Driver driver(options);
        // Standard input has no folder, so an include in it starts from the working directory.
        script == "-" ? RunScript(driver, std::cin, "stdin") : RunScriptFile(driver, script);
        return 0;
    });
}
