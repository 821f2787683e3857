/*
 * Runs text scripts against a driver, one command a line. RunScript reads the lines and RunLine
 * looks up the first word in the Commands table, whose entry takes its arguments from the same
 * Line. Whatever a command leaves unread is an error, so each one must consume all that it
 * accepts. Failures travel as exceptions, and RunScript adds the file, line number and text to
 * them once, at the innermost script.
 */
#include "drive/Script.hpp"

#include <charconv>
#include <fstream>

#include <fmt/format.h>

#include "drive/Autopilot.hpp"
#include "drive/Driver.hpp"
#include "drive/Monkey.hpp"
#include "drive/RaceShortcut.hpp"
#include "drive/Saves.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/Display.hpp"
#include "platform/preferences/IPreferenceStore.hpp"

namespace velorun {

namespace {

/// A failure that already says where it happened.
class ScriptError : public DriveError {
    using DriveError::DriveError;
};

/// One line, read a word at a time. Spaces between double quotes belong to their word.
class Line {
public:
    // Both the text and the path are only referred to, so they must outlive the Line.
    Line(std::string_view text, const std::filesystem::path& file) : _rest(text), _file(file) { SkipBlanks(); }

    bool IsEmpty() const { return _rest.empty(); }

    std::string Word() {
        if (IsEmpty()) throw DriveError("something is missing");
        // A quote anywhere in the word switches whether spaces end it: from "New game"/ok 3 the
        // first word is "New game"/ok and 3 stays for the next call. Without a closing quote the
        // word runs to the end of the line.
        size_t end = 0;
        for (bool quoted = false; end < _rest.size() && (quoted || _rest[end] != ' '); ++end)
            quoted ^= _rest[end] == '"';
        const std::string word(_rest.substr(0, end));
        _rest.remove_prefix(end);
        SkipBlanks();
        return word;
    }

    double Number() {
        const std::string word = Word();
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, so 3s is refused instead of being read as 3.
        if (error != std::errc() || end != word.data() + word.size()) throw DriveError(word + " is no number");
        return number;
    }

    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
    // Takes inner spaces and quotes as they stand and leaves the line empty, which RunLine asks
    // for at the end.
    std::string Rest() { return std::string(std::exchange(_rest, {})); }
    // Relative to the folder of the script that holds the line, not to the working directory; an
    // absolute path replaces that folder.
    std::filesystem::path Sibling() { return _file.parent_path() / Rest(); }

private:
    void SkipBlanks() {
        // On a blank line the search finds nothing, and the minimum clips the removal to the whole
        // length. The next line relies on the same trick: "not found" plus one wraps to 0.
        // Carriage returns count as blanks, so files with Windows line ends work too.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r"), _rest.size()));
        _rest = _rest.substr(0, _rest.find_last_not_of(" \t\r") + 1);
    }

    std::string_view _rest;
    const std::filesystem::path& _file;
};

void Until(Driver& driver, Line& line) {
    const std::string target = line.Word();
    driver.Until(target, line.NumberOr(Driver::UntilPatience));
}

void Gone(Driver& driver, Line& line) {
    const std::string target = line.Word();
    driver.UntilGone(target, line.NumberOr(Driver::UntilPatience));
}

void Drag(Driver& driver, Line& line) {
    const std::string target = line.Word();
    // The braces matter: they fix the order of the two reads from left to right, so DX is taken
    // before DY. Plain call arguments would leave that order open.
    driver.Drag(target, {float(line.Number()), float(line.Number())});
}

void PressKey(Driver& driver, Line& line) {
    std::string name = line.Word();
    // Brings left, LEFT and Left to the one spelling Left before the lookup.
    for (size_t i = 0; i < name.size(); ++i) name[i] = char(i == 0 ? std::toupper(name[i]) : std::tolower(name[i]));
    const auto key = ParseEnum<Key>(name == "Return" ? "Enter" : name);
    if (!key) throw DriveError("there is no key " + name);
    // Without a direction this is a complete press. With one, the key keeps its state over the
    // following lines, until another line changes it.
    if (line.IsEmpty()) return driver.PressKey(*key);
    const std::string way = line.Word();
    if (way != "down" && way != "up") throw DriveError("expected down or up");
    driver.SetKey(*key, way == "down");
    // SetKey counts from the next frame, so that frame is run before the script goes on.
    driver.Frame();
}

void Resize(Driver& driver, Line& line) {
    const auto size = Display::ParseSize(line.Word());
    if (!size) throw DriveError("expected a size such as 1280x720");
    driver.Resize(*size);
}

void ExpectStored(Driver& /*driver*/, Line& line) {
    const std::string record = Inject<IPreferenceStore>()->GetString(line.Word());
    // The text is looked for as it is, case included. If it is left out, the empty text is found
    // in any record and the command passes.
    if (record.find(line.Rest()) == std::string::npos) throw DriveError("the record is " + record);
}

/// Taps its way through whatever is in the way, such as a chain of popups.
void TapUntil(Driver& driver, Line& line) {
    const std::string goal = line.Word();
    std::vector<std::string> targets;
    while (!line.IsEmpty()) targets.push_back(line.Word());
    constexpr double Pause = 0.5;
    // At most 120 rounds of half a second, and rounds that tap count too, so a target that keeps
    // coming back can't hold the script forever.
    for (double waited = 0; waited < 2 * Driver::UntilPatience; waited += Pause) {
        driver.Wait(Pause);
        // Targets are tried in the order given, with at most one tap a round. The goal is looked
        // at only in a round in which none could be tapped, so a goal that shows behind a popup
        // doesn't end the loop early.
        if (std::ranges::any_of(targets, [&](const auto& target) { return driver.TapIfThere(target); })) continue;
        if (driver.Sees(goal)) return;
    }
    throw DriveError(goal + " did not appear");
}

struct Command {
    // The first word is also the command's name, which RunLine cuts out for its lookup. It must be
    // unique, as the first match wins.
    std::string_view usage;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*run)(Driver&, Line&);
};

constexpr Command Commands[]{
    {"wait SECONDS", "run frames", [](Driver& driver, Line& line) { driver.Wait(line.Number()); }},
    {"until TARGET [SECONDS]", "wait for it to appear", Until},
    {"gone TARGET [SECONDS]", "wait for it to disappear", Gone},
    {"tap TARGET", "tap it, as soon as it can be", [](Driver& driver, Line& line) { driver.Tap(line.Word()); }},
    {"through GOAL TARGET...", "tap any of the targets until none is left and the goal shows", TapUntil},
    {"drag TARGET DX DY", "canvas units, to the right and down", Drag},
    {"press TARGET", "hold a finger on it", [](Driver& driver, Line& line) { driver.Press(line.Word()); }},
    {"release", "lift the finger", [](Driver& driver, Line&) { driver.Release(); }},
    {"hover TARGET", "rest the mouse on it", [](Driver& driver, Line& line) { driver.Hover(line.Word()); }},
    {"scroll TARGET", "bring it into view", [](Driver& driver, Line& line) { driver.ScrollTo(line.Word()); }},
    {"key NAME [down|up]", "left, space, a, ...", PressKey},
    {"type TEXT", "into the field that has the keyboard", [](Driver& driver, Line& line) { driver.Type(line.Rest()); }},
    {"shot FILE.png", "save a picture", [](Driver& driver, Line& line) { driver.Shot(line.Rest()); }},
    {"dump", "print the ids and texts in view", [](Driver&, Line&) { fmt::print("{}", ScreenReader::Dump()); }},
    {"stored KEY TEXT", "fail unless that saved record contains the text", ExpectStored},
    {"size WxH", "resize the window", Resize},
    {"sleep SECONDS", "let time go by in one frame", [](Driver& driver, Line& line) { driver.Sleep(line.Number()); }},
    {"pace FACTOR", "run at most so many times real time, to race another process",
     [](Driver& driver, Line& line) { driver.SetPace(line.Number()); }},
    {"restart [SECONDS]", "end the game, and start it again that much later",
     [](Driver& driver, Line& line) { driver.Restart(TimeSpan::FromSeconds(line.NumberOr(0))); }},
    {"include FILE", "run another script", [](Driver& driver, Line& line) { RunScriptFile(driver, line.Sibling()); }},
    {"enrich", "give the player every car and season, and money to spare",
     [](Driver& driver, Line&) { Saves::MakeRich(driver); }},
    {"race CAR LEVEL|PLACE", "start a level, or a place's endless road, at once",
     [](Driver& driver, Line& line) {
         const auto car = ParseEnum<CarId>(line.Word());
         if (!car) throw DriveError("there is no such car");
         // Takes the rest of the line, so the name of a level or place may contain spaces.
         RaceShortcut::Start(line.Rest(), *car);
         driver.Frame();
     }},
    {"autopilot [SECONDS]", "drive the running race to its end, or for so long",
     [](Driver& driver, Line& line) {
         constexpr double LongestRace = 300;
         // Must be asked before NumberOr takes the word away. With a time given, a race that is
         // still running afterwards is no failure.
         const bool toTheEnd = line.IsEmpty();
         if (!Autopilot(driver).Drive(line.NumberOr(LongestRace)) && toTheEnd)
             throw DriveError("the race does not end");
     }},
    {"monkey SECONDS", "seeded random taps, drags and keys",
     [](Driver& driver, Line& line) { Monkey(driver).Play(line.Number()); }},
};

void RunLine(Driver& driver, Line line) {
    if (line.IsEmpty()) return;
    const std::string name = line.Word();
    // Only the first word is looked at, so a # further along the line is no comment but part of an
    // argument.
    if (name.starts_with('#')) return;
    const auto* command = std::ranges::find(
        Commands, name, [](const Command& each) { return each.usage.substr(0, each.usage.find(' ')); });
    if (command == std::end(Commands)) throw DriveError("there is no such command");
    command->run(driver, line);
    // Checked after the run, because only the command knows how many words it takes. By then it
    // has already had its effect on the game.
    if (!line.IsEmpty()) throw DriveError(fmt::format("expected only {}", command->usage));
}

}  // namespace

std::string ScriptHelp() {
    std::string help = "Commands, one a line:\n";
    // Usages are padded to 28 characters so that the help texts line up.
    for (const Command& command : Commands) help += fmt::format("  {:28}{}\n", command.usage, command.help);
    return help + "A TARGET is an id, a template's name or a \"text\"; a/b is a b within an a, and a#2 the second a.";
}

void RunScript(Driver& driver, std::istream& script, const std::filesystem::path& file) {
    std::string text;
    // Counts from 1, and blank lines and comments count too, so the number agrees with that of a
    // text editor.
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            RunLine(driver, Line(text, file));
        } catch (const ScriptError&) {
            // An included script has already put its place and the screen into the message, so it
            // passes through unchanged. This handler must stay ahead of the one for the base class
            // DriveError, which would otherwise catch it and wrap it again.
            throw;
        } catch (const DriveError& error) {
            throw ScriptError(fmt::format("{}:{}: {}: {}\nOn screen:\n{}", file.string(), number, text, error.what(),
                                          ScreenReader::Dump()));
        } catch (const std::exception& error) {
            // Anything else that is thrown is reported as the game's own failure, without a dump
            // of the screen.
            throw ScriptError(fmt::format("{}:{}: {}: the game failed: {}", file.string(), number, text, error.what()));
        }
    }
}

void RunScriptFile(Driver& driver, const std::filesystem::path& file) {
    std::ifstream script(file);
    // Under include, the outer RunScript catches this and adds the including line; for the first
    // script it leaves without a place.
    if (!script) throw DriveError("cannot read " + file.string());
    RunScript(driver, script, file);
}

}  // namespace velorun
