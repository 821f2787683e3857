#include "bench/ShownGame.hpp"

#include <set>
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

GameOptions ReturningPlayer(const std::filesystem::path& dataDir) {
    Saves::SkipFirstRun(dataDir);
    return {.DataDir = dataDir};
}

}  // namespace

ShownGame::ShownGame() : _window({.Title = "Velorun", .Vsync = false}), _driver(ReturningPlayer(_data.Path())) {
    _driver.Until("Lobby");
    Saves::MakeRich(_driver);
    _driver.InPlaceOfShot = [this] { Draw(); };
    Draw();
}

void ShownGame::Draw() {
    _driver.GetGame().GetEngine().Draw(_window.Painter());
    _window.Present();
}

void ShownGame::DrawBlank() {
    _window.Painter().Clear(Color::Black);
    _window.Present();
}

void ShownGame::DrawEvery(int frames) {
    _driver.AfterFrame = [this, frames] {
        if (Time::Frame() % frames == 0) Draw();
    };
}

void ShownGame::StartRace(std::string_view place) {
    RaceShortcut::Start(fmt::format("{} Level 3", place), CarId::Camry);
}

void ShownGame::Tour() {
    const std::filesystem::directory_iterator folder(FindContentFolder().parent_path() / "tools/tour");
    for (const auto& script : std::set<std::filesystem::path>(begin(folder), end(folder))) RunScriptFile(_driver, script);
}

void ShownGame::LeaveRace() {
    std::istringstream script("through home-page next close");
    RunScript(_driver, script, "leaving a race");
}

}  // namespace velorun
