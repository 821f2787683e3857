/*
 * Lays out one cell a car in a grid scene, runs a single frame and saves what the painter drew. It
 * changes the current engine's display size and adds to its scenes without undoing either, so it
 * suits a program that ends after it.
 */
#include "icons/CarSheet.hpp"

#include <algorithm>

#include "engine/Display.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "race/car/Car.hpp"

namespace velorun {

void SaveCarSheet(std::vector<const CarConfig*> cars, Painter& painter, const std::filesystem::path& file) {
    Engine& engine = Engine::Current();
    engine.Services().Resolve<Display>().PixelSize = CarSheetPixels;
    const auto& colors = Assets::Shared().Config<ColorsConfig>("ColorsConfig");
    Node& grid = *Instantiate("CarSheet", engine.Scenes().Root()).Find("cars");

    // Cars of equal top speed keep the order in which they came; the list is a copy, so the
    // caller's stays as it was.
    std::ranges::stable_sort(cars, {}, &CarConfig::MaxSpeed);
    for (const CarConfig* config : cars) {
        const Node& cell = Instantiate("CarSheetCell", grid);
        cell.Find("name")->Get<Label>()->SetText(config->Name);
        cell.Find("rarity")->Get<Graphic>()->SetColor(colors.GetRarityColor(config->Rarity));
        Car::Create(*config, *cell.Find("stand")).EnableHeadLight(false);
    }
    // Lets the new nodes go through a frame before they are drawn, with no time passing.
    engine.RunFrame(0);
    engine.Draw(painter);
    painter.SavePng(file);
}

}  // namespace velorun
