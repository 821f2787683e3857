#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace velorun {

class Driver;

/// The commands, for `--help`.
std::string ScriptHelp();

/// Runs one command a line; a line that starts with "#" is a comment. `file` names the script in errors, and is what
/// `include` starts from. A command that fails throws a `DriveError` with its line and what is on screen.
void RunScript(Driver& driver, std::istream& script, const std::filesystem::path& file);
void RunScriptFile(Driver& driver, const std::filesystem::path& file);

}  // namespace velorun
