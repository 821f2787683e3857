/*
 * Gives the long runs their common moves: building a rich save, getting home from wherever the
 * game stands, touring the lobby and reading the save. The tour and the rich start both rest on
 * FindWayHome, which taps one exit at a time and drives races that cannot be left. Each fixture
 * starts its own relay before the game, as the game's options need its port.
 */
#include "long/LongTest.hpp"

#include "core/account/IAccountManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "drive/Autopilot.hpp"
#include "drive/ScreenReader.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "platform/preferences/IPreferenceStore.hpp"
#include "server/Server.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

namespace {

/// Those that leave come before those that only lead on.
constexpr std::array Exits{"accept",    "close",  "close-ad", "cancel-purchase",      "home", "back",  "panel-back",
                           "exit-race", "unlock", "star-up",  "ControlsInfoPopup/go", "next", "enter", "ok",
                           "left",      "pause"};

// Each row is tapped from the home page in order. VisitScreens passes over a target that is not
// there, so a row may name things that only some players see.
const std::vector<std::vector<const char*>> Routes{
    {"race", "SeasonButton", "next", "CarButton", "upgrade"},
    {"garage", "inventory", "back", "CarButton", "paint"},
    {"events-tile", "DailyEventItem", "DailyEventItem"},
    {"special-tile", "stage-1"},
    {"towers-tile", "climb", "choose-ride"},
    {"endless-tile"},
    {"duel-tile", "profile"},
    {"goals-tile", "claim"},
    {"challenges-tile", "claim"},
    {"settings"},
    {"shop"},
};

}  // namespace

LongTest::LongTest()
    : _relay(std::make_unique<Server>(ServerOptions{.Root = SourceFolder() / "content/server", .Rooms = true})) {
    Options.Rooms = fmt::format("127.0.0.1:{}", _relay->Port());
}

// Defined here because the header only declares Server, and unique_ptr needs the whole type to
// delete it.
LongTest::~LongTest() = default;

void LongTest::StartRich() {
    // Stored before the start, so that the game finds these tutorials completed when it loads.
    Store("QXGmmTutMNoooRe", R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
    StartInLobby();
    auto& garage = Get<IGarageManager>();
    auto& inventory = Get<IInventoryManager>();
    Get<IAccountManager>().AddCurrency(CurrencyType::Coin, 50'000'000);
    Get<IAccountManager>().AddCurrency(CurrencyType::Token, 100'000);
    Get<ICareerManager>().UnlockSeasons(14);
    for (const CarConfig* car : garage.Cars()) {
        // The cards for the first star come before the unlocking, and the upgrade follows once the
        // car is owned.
        inventory.AddCards(car->Id, garage.GetCardsForStar(car->Id, 1));
        garage.UnlockCar(car->Id);
        garage.UpgradeCar(car->Id, SpecType::TopSpeed);
        inventory.AddEpicImportParts(car->Id, 2);
    }
    garage.SetColor(CarId::Camry, CarPartId::Body, Color::White);
    for (const SpecType spec : EnumValues<SpecType>()) {
        for (const Rarity rarity : {Rarity::Common, Rarity::Rare}) inventory.AddImportParts(rarity, spec, 50);
    }
    for (const PackId pack : {PackId::Standard, PackId::Gold, PackId::Diamond}) Get<IPackManager>().AddPack(pack, 3);
    Drive().Frame();
    // From here on the player's riches come from the save and no longer from memory, so a caller
    // starts with state that has been stored and read once.
    Restart();
    ASSERT_TRUE(FindWayHome()) << ScreenReader::Dump();
}

bool LongTest::IsHome() {
    // Seeing the page is not enough, since a loaded game or a popup may still be there with it.
    return Drive().Sees("HomePage") && !Get<IGameManager>().IsGameLoaded && !Get<IPopupManager>().IsVisiblePopup();
}

bool LongTest::FindWayHome() {
    // With 0.4 seconds of waiting a step, at least 160 seconds pass before it gives up; time
    // driven comes on top.
    constexpr int MostSteps = 400;
    constexpr double Pause = 0.4;
    for (int step = 0; step < MostSteps; ++step) {
        Drive().Wait(Pause);
        if (IsHome()) return true;
        // any_of stops at the first exit that could be tapped, so there is one tap a step and the
        // order of Exits is the order of preference. After it the screen is looked at afresh.
        if (std::ranges::any_of(Exits, [this](const char* exit) { return Drive().TapIfThere(exit); })) {
            // The first race cannot be given up, only driven to its end.
            if (Get<IGameManager>().GameplayType != GameplayType::FTUE) continue;
        }
        if (Autopilot::RaceScene()) {
            // "pause" is among the exits, so in the first race the tap above may have stopped the
            // game; it has to go on before the autopilot can drive.
            Drive().TapIfThere("resume");
            Drive().TapIfThere("retry");
            Autopilot(Drive()).Drive(2);
        }
        // A tap anywhere hurries a reveal on.
        Drive().TapAt({10, 10});
    }
    return false;
}

void LongTest::VisitScreens() {
    for (const auto& route : Routes) {
        ASSERT_TRUE(FindWayHome()) << ScreenReader::Dump();
        for (const char* target : route) {
            if (Drive().TapIfThere(target)) Drive().Wait(0.2);
        }
    }
    ASSERT_TRUE(FindWayHome()) << ScreenReader::Dump();
}

void LongTest::ExpectNothingNegative() const {
    const auto& garage = Get<IGarageManager>();
    const auto& inventory = Get<IInventoryManager>();
    EXPECT_GE(Get<IAccountManager>().Coins().Value(), 0);
    EXPECT_GE(Get<IAccountManager>().Tokens().Value(), 0);
    EXPECT_GE(garage.GetGaragePoints(), 0);
    for (const CarConfig* car : garage.Cars()) {
        EXPECT_GE(garage.GetFuel(car->Id), 0) << car->Name;
        EXPECT_GE(inventory.GetAvailableCards(car->Id), 0) << car->Name;
        EXPECT_GE(inventory.GetAvailableEpicImportParts(car->Id), 0) << car->Name;
    }
    for (const auto& parts : inventory.GetAvailableImportParts()) EXPECT_GE(parts.Count, 0);
    for (const PackId pack : EnumValues<PackId>()) EXPECT_GE(Get<IPackManager>().GetAvailablePacksCount(pack), 0);
}

LongTest::Records LongTest::StoredRecords() const {
    Records records;
    for (const std::string& key : Get<IPreferenceStore>().Keys()) {
        // Keys with an empty text are left out, so whoever walks the records has something to work
        // on in each.
        if (!Stored(key).empty()) records[key] = Stored(key);
    }
    return records;
}

}  // namespace velorun
