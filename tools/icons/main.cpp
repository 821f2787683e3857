/*
 * Loads the car configurations and renders them off screen, either as separate icons in three
 * folders or together on one sheet. The window comes first, then the engine, then the assets that
 * are read through it, and at the end the engine goes before the window.
 */
#include "app/CommandLine.hpp"
#include "core/config/CarConfig.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Files.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Window.hpp"
#include "engine/scene/SceneManager.hpp"
#include "icons/CarSheet.hpp"
#include "icons/CarShowRoom.hpp"
#include "platform/system/DataFolder.hpp"

using namespace velorun;

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path sheet;
    std::vector<std::string> ids;

    CLI::App app("Photographs the cars into the folders Full, Front and Rear.", "velorun-icons");
    app.add_option("--out", folder, "Where the folders go; by default the game's data folder")->type_name("DIR");
    app.add_option("--sheet", sheet, "Draws the cars on one page instead")->type_name("FILE.png");
    app.add_option("CAR", ids, "The configurations of the cars to shoot, such as Camry; by default all");

    return RunProgram(app, argc, argv, [&] {
        // Has the size that SaveCarSheet asks of the painter's window.
        Window window(
            {.Width = int(CarSheetPixels.x), .Height = int(CarSheetPixels.y), .Vsync = false, .Offscreen = true});
        window.Painter().SetExact(true);
        Engine engine({FindContentFolder()});

        // No names given means every configuration there is.
        if (ids.empty()) ids = Assets::Shared().KeysOf("car_configs");
        std::vector<const CarConfig*> cars;
        // Keeps addresses into the shared assets, not copies.
        for (const std::string& id : ids) cars.push_back(&Assets::Shared().Config<CarConfig>(id));
        if (!sheet.empty()) {
            SaveCarSheet(cars, window.Painter(), sheet);
            // With --sheet no icons are written, and --out is ignored.
            return 0;
        }

        if (folder.empty()) folder = DataFolder::Default();
        auto& room = Instantiate<CarShowRoom>(engine.Scenes().Root());
        // One show room serves all the cars, as Shoot removes each car when it is done.
        for (const CarConfig* car : cars) room.Shoot(*car, window.Painter(), folder);
        return 0;
    });
}
