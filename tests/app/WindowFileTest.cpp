/*
 * Checks that a window's place survives being saved and loaded, and that a saved place is fitted
 * to the screens at hand before it is used. Loading knows nothing of screens; FittedTo alone
 * decides whether a place is kept, centred elsewhere or dropped.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "app/WindowFile.hpp"
#include "drive/TemporaryFolder.hpp"

namespace velorun {

namespace {

using testing::Optional;

TEST(WindowFile, KeepsThePlaceAndIgnoresADamagedFile) {
    const TemporaryFolder folder;
    const WindowFile file(folder.Path());
    EXPECT_EQ(file.Load(), std::nullopt);

    // The negative X must come back unchanged, as on a desktop with a screen to the left of the
    // main one.
    const WindowPlacement placement{.X = -1200, .Y = 40, .Width = 1024, .Height = 768, .Fullscreen = true};
    file.Save(placement);
    EXPECT_THAT(file.Load(), Optional(placement));

    // Empty, cut short, without fields, not an object, and a field of the wrong type: each counts
    // as no file at all.
    for (const char* damaged : {"", "{\"X\": 10, \"Y\": 10, \"Width\": 1024", "{}", "[1024, 768]",
                                "{\"X\": \"left\", \"Y\": 0, \"Width\": 1024, \"Height\": 768}"}) {
        std::ofstream(folder.Path() / "window.json") << damaged;
        EXPECT_EQ(file.Load(), std::nullopt) << damaged;
    }
}

TEST(WindowPlacement, OpensWhereItWasUnlessTheScreensOfNowForbidIt) {
    const Rect screens[]{Rect::FromSize({0, 0}, {1920, 1080}), Rect::FromSize({1920, 0}, {1280, 1200})};
    const auto at = [](int x, int y, int width, int height) {
        return WindowPlacement{.X = x, .Y = y, .Width = width, .Height = height};
    };
    // A place that cannot be kept is centred on the first screen that holds its size: (1920 -
    // 1024) / 2 = 448 and (1080 - 768) / 2 = 156. A height of 1150 exceeds the first screen's
    // 1080, so the second takes it at 1920 + (1280 - 1200) / 2 = 1960.
    const std::tuple<WindowPlacement, std::optional<WindowPlacement>, const char*> cases[]{
        {at(100, 100, 1024, 768), at(100, 100, 1024, 768), "on the first screen"},
        {at(2000, 50, 1024, 768), at(2000, 50, 1024, 768), "on the second screen"},
        {at(1900, 100, 1024, 768), at(1900, 100, 1024, 768), "across both"},
        {at(5000, 100, 1024, 768), at(448, 156, 1024, 768), "on a screen that is gone"},
        {at(100, -300, 1024, 768), at(448, 156, 1024, 768), "with its top above every screen"},
        {at(9000, 0, 1200, 1150), at(1960, 25, 1200, 1150), "only the second screen holds it"},
        {at(0, 0, 2560, 1440), std::nullopt, "larger than every screen"},
        {at(0, 0, 300, 200), std::nullopt, "smaller than a window may be"},
    };
    for (const auto& [saved, opened, why] : cases) EXPECT_EQ(saved.FittedTo(screens), opened) << why;
    EXPECT_EQ(at(0, 0, 1024, 768).FittedTo({}), std::nullopt) << "no screen at all";
}

}  // namespace

}  // namespace velorun
