#include "app/CommandLine.hpp"
#include "core/config/CarConfig.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Files.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Window.hpp"
#include "engine/scene/SceneManager.hpp"
#include "icons/CarShowRoom.hpp"
#include "platform/system/DataFolder.hpp"

using namespace velorun;

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::vector<std::string> ids;

    CLI::App app("Photographs the cars into the folders Full, Front and Rear.", "velorun-icons");
    app.add_option("--out", folder, "Where the folders go; by default the game's data folder")->type_name("DIR");
    app.add_option("CAR", ids, "The configurations of the cars to shoot, such as Camry; by default all");

    return RunProgram(app, argc, argv, [&] {
        Window window({.Vsync = false, .Offscreen = true});
        window.Painter().SetExact(true);
        Engine engine({FindContentFolder()});
        auto& room = Instantiate<CarShowRoom>(engine.Scenes().Root());

        if (folder.empty()) folder = DataFolder::Default();
        if (ids.empty()) ids = Assets::Shared().KeysOf("car_configs");
        for (const std::string& id : ids) room.Shoot(Assets::Shared().Config<CarConfig>(id), window.Painter(), folder);
        return 0;
    });
}
