/*
 * Registers the game's options with the parser and runs a program's body under one scheme of exit
 * codes. Registration only ties each option to a field of `GameOptions`; the values arrive when
 * `RunProgram` parses, right before it calls `run`. The options must therefore outlive the parse,
 * and be read from inside `run`.
 */
#pragma once

#include <cstdio>
#include <exception>
#include <functional>

#include <CLI/CLI.hpp>

#include "core/flow/GameOptions.hpp"
#include "engine/Display.hpp"
#include "engine/base/Version.hpp"

// What the programs' `main` functions share.
namespace velorun {

inline void AddGameOptions(CLI::App& app, GameOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = Display::ParseSize(text);
        // Raised during the parse, and a kind of `ParseError`, so a malformed size ends with code
        // 2 like any other bad option.
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.Width = int(size->x);
        options.Height = int(size->y);
    };
    app.add_option("--data-dir", options.DataDir, "Where progress is saved")->type_name("DIR");
    app.add_option("--server", options.Server, "The server's base address; without one the game serves itself")
        ->type_name("URL");
    app.add_option("--rooms", options.Rooms, "The relay for two-player races")->type_name("HOST:PORT");
    app.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    app.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    app.add_flag("--dev", options.Developer, "Offer the developer panel");
}

/// Parses the command line and gives what `run` returns. A bad option prints the usage, and a failure one line.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    app.set_version_flag("--version", app.get_name() + " " + Version());
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help` and `--version`, with a code of zero, which stays zero.
        // Other parse errors become 2, which leaves 1 for failures while running.
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return 1;
    }
}

}  // namespace velorun
