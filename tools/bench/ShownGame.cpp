/*
 * Joins the game's driver to a real window, so that frames can be simulated with or without being
 * drawn. The driver's callbacks are pointed at Draw, for scripted shots and for every so many
 * frames, and they hold `this`, so the object must stay where it is. The rest are shortcuts
 * through scripts and race starts.
 */
#include "bench/ShownGame.hpp"

#include <sstream>

#include <fmt/format.h>

#include "app/Game.hpp"
#include "drive/RaceShortcut.hpp"
#include "drive/Saves.hpp"
#include "drive/Script.hpp"
#include "engine/base/Files.hpp"
#include "engine/render/Painter.hpp"
#include "engine/time/Clock.hpp"

namespace velorun {
namespace {

GameOptions OptionsFor(ShownGame::Player player, const std::filesystem::path& dataDir) {
    // This must happen before the driver opens the folder, so it is done while its options are
    // made.
    if (player == ShownGame::Player::Rich) Saves::SkipFirstRun(dataDir);
    return {.DataDir = dataDir};
}

}  // namespace

ShownGame::ShownGame(Player player)
    : _window({.Title = "Velorun", .Vsync = false}), _driver(OptionsFor(player, _data.Path())) {
    if (player == Player::Rich) {
        _driver.Until("Lobby");
        Saves::MakeRich(_driver);
    }
    _driver.InPlaceOfShot = [this] { Draw(); };
    Draw();
}

void ShownGame::Draw() {
    _driver.GetGame().GetEngine().Draw(_window.Painter());
    _window.Present();
}

void ShownGame::DrawBlank() {
    _window.Painter().ForgetPicture();
    _window.Painter().Clear(Color::Black);
    _window.Present();
}

void ShownGame::DrawEvery(int frames) {
    // This replaces the callback set before, and `frames` must not be 0, as it is a divisor.
    _driver.AfterFrame = [this, frames] {
        if (Time::Frame() % frames == 0) Draw();
    };
}

void ShownGame::StartRace(std::string_view place) {
    // "Miami City" becomes "Miami City Level 3".
    RaceShortcut::Start(fmt::format("{} Level 3", place), CarId::Camry);
}

void ShownGame::Play(std::string_view script) {
    RunScriptFile(_driver, FindContentFolder().parent_path() / "tools" / script);
}

void ShownGame::LeaveRace() {
    std::istringstream script("through home-page next close enter");
    RunScript(_driver, script, "leaving a race");
}

}  // namespace velorun
