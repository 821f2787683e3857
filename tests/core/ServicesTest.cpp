/*
 * Exercises the game's smaller services on a running game: purchases, damaged saves, the picture
 * cache, reminders, availability rules and the rating prompt. Most tests prepare stored records or
 * server files first, then start the game and compare what it shows, stores or answers. Restarts
 * prove what was really saved, and those given a time span also move the clock on.
 */
#include <fstream>

#include "core/account/IAccountManager.hpp"
#include "core/account/IPurchaseManager.hpp"
#include "core/assets/IAssetsCacheManager.hpp"
#include "core/assets/ITextureDownloader.hpp"
#include "core/availability/AvailabilityData.hpp"
#include "core/config/CarConfig.hpp"
#include "core/notifications/INotificationManager.hpp"
#include "core/rating/RatingManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "platform/http/INetwork.hpp"
#include "platform/notifications/INotifications.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using Services = GameTest;
namespace fs = std::filesystem;

TEST_F(Services, APurchaseSpendsOnlyWhatIsThere) {
    StartInLobby();
    auto& purchases = Get<IPurchaseManager>();
    // A negative price is refused; otherwise buying would add tokens.
    EXPECT_FALSE(purchases.Purchase(-5, CurrencyType::Token));
    EXPECT_TRUE(purchases.Purchase(50, CurrencyType::Token));
    // Only the currency that changed is in the record. The coins still read 20,000 after the
    // restart below, although they were never written.
    EXPECT_EQ(Stored("RRAccGont"), R"({"Id":null,"Name":null,"Currencies":{"Token":0}})");
    // The popup names what is missing: 5,000,020,000 - 20,000 = 5,000,000,000, a number too large
    // for 32 bits.
    EXPECT_FALSE(purchases.Purchase(5'000'020'000, CurrencyType::Coin));
    EXPECT_EQ(Drive().Text("NotEnoughCoinPopup/amount"), "5,000,000,000");
    Restart();
    EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 20'000);
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), 0);
}

// The experience record is cut off in the middle. Its raw text is kept under the key with
// ".damaged" added and the level starts again at 1, while the sound account record keeps its 7
// coins. The player is told once, not again after a restart.
TEST_F(Services, ADamagedRecordIsSetAsideAndTheRestIsKept) {
    Store("RRAccGont", R"({"Currencies":{"Coin":7}})");
    Store("KEZziqPOfbq", R"({"Level":4,"Poi)");
    StartInLobby();
    EXPECT_EQ(Get<IXpManager>().Level(), 1);
    EXPECT_EQ(Stored("KEZziqPOfbq.damaged"), R"({"Level":4,"Poi)");
    EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 7);
    Play("until \"was damaged\" 0\n restart\n until Lobby\n gone \"was damaged\" 0");
}

TEST_F(Services, ADamagedSaveComesBackAsAtTheLastStartAndThePlayerIsTold) {
    Store("RRAccGont", R"({"Currencies":{"Coin":7}})");
    StartInLobby();
    // These coins come after the copy made at the start, so they are lost with the save: the
    // balance returns to 7, not 107.
    Get<IAccountManager>().AddCurrency(CurrencyType::Coin, 100);
    Stop();
    const fs::path save = Options.DataDir / "preferences.db";
    // The game must be stopped first, or it could still write to the file that is being emptied.
    fs::resize_file(save, 0);

    Start();
    Play("until \"brought back\"");
    EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 7);
    EXPECT_TRUE(fs::exists(save.string() + ".damaged-1"));
}

TEST_F(Services, PicturesAreCachedInTheirOwnFolderForAWeek) {
    OverrideContent("server/a b.png", Image(4, 4, Color::White).EncodePng());
    OverrideContent("server/broken.png", "not a picture");
    StartInLobby();
    const fs::path cached = Get<IAssetsCacheManager>().PictureFolder() / "a_20b.png";
    // A file beside the cache is registered through a path with "..". It must outlive the
    // clean-up, which may delete nothing outside the picture folder.
    const fs::path outside = Options.DataDir / "precious";
    std::ofstream(outside) << "keep";
    Get<IAssetsCacheManager>().CacheAssetUsage(cached.parent_path() / ".." / "precious", AssetType::Texture);

    // Declared before the owner, so that it outlives the callbacks that write to it.
    std::vector<bool> arrived;
    Owner owner;
    for (const char* path : {"/a%20b.png", "/broken.png"}) {
        Get<ITextureDownloader>().LoadImage(owner, Get<INetwork>().ServerUrl() + path,
                                            [&](const SpritePtr& picture) { arrived.push_back(bool(picture)); });
        Drive().Wait(0.1);
    }
    // A file that is no picture still calls back, with an empty picture, so whoever asked is not
    // left waiting.
    EXPECT_THAT(arrived, testing::ElementsAre(true, false));
    // 6.9 days keep the picture; another 0.1 makes the full week, and it goes.
    Restart(TimeSpan::FromDays(6.9));
    EXPECT_TRUE(fs::exists(cached));
    Restart(TimeSpan::FromDays(0.1));
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(Services, EachKindOfReminderIsPendingOnce) {
    // The second "b" cancels the first. A delay of 0 and a delay that is no number schedule
    // nothing.
    OverrideContent("server/qx_config.json", R"({"Notifications": [
        {"Id": "a", "ScheduleMinutes": 30}, {"Id": "b", "ScheduleMinutes": 40}, {"Id": "b", "ScheduleMinutes": 1, "Cancel": true},
        {"Id": "c", "ScheduleMinutes": 0}, {"Id": "d", "ScheduleMinutes": "soon"}]})");
    StartInLobby();
    for (const char* name : {"One", "Two"}) Get<INotificationManager>().ScheduleFuelNotification({.Name = name});
    std::map<std::string, std::string> pending;
    // Titles are appended, so if the reminder for One were still pending beside that for Two, both
    // would show up in the text.
    for (const Notification& each : Get<INotifications>().Pending()) pending[each.Id] += each.Title;
    EXPECT_EQ(pending["fuel"], "Two is refuelled");
    EXPECT_TRUE(pending.contains("a") && pending.contains("launch"));
    EXPECT_FALSE(pending.contains("b") || pending.contains("c") || pending.contains("d"));
}

TEST_F(Services, AvailabilityRulesOpenAndEnd) {
    using enum AvailableType;
    StartInLobby();  // Installed on Monday, 4 January 2027, at noon.
    // Reaches level 2 on the day of installation, from which the ExperienceLevel rules below
    // count.
    Get<IXpManager>().AddPoints(35);
    const auto day = [](int month, int number, int hour = 0) { return DateTime(2027, month, number, hour); };
    const std::optional<DateTime> closed;
    // An empty end means closed. Saturday was 2 January: three days last until midnight on the
    // 5th, but two are over on the 4th. A monthly span stops with its month, so ten days from 25
    // December end on 1 January. A span after installation keeps the hour: noon on the 4th plus 3
    // days opens on the 7th, plus 2 ends at noon on the 9th. ConcreteDate is still closed at the
    // very midnight it begins.
    const std::tuple<AvailabilityData, DateTime, std::optional<DateTime>> cases[]{
        {{}, day(1, 4, 9), day(1, 5)},
        {{.Type = EveryDayOfWeek, .DayOfWeek = DayOfWeek::Saturday, .AvailableDays = 3}, day(1, 4, 9), day(1, 5)},
        {{.Type = EveryDayOfWeek, .DayOfWeek = DayOfWeek::Saturday, .AvailableDays = 2}, day(1, 4, 9), closed},
        {{.Type = EveryDayOfMonth, .DayOfMonth = 25, .AvailableDays = 10}, day(12, 30), DateTime(2028, 1, 1)},
        {{.Type = EveryDayOfYear, .DayOfYear = 32}, day(2, 1, 5), day(2, 2)},
        {{.Type = ConcreteDate, .DayOfMonth = 1, .Month = 3, .Year = 2027, .AvailableDays = 2}, day(3, 1), closed},
        {{.Type = DaysList, .AvailableDates = {{1, 1, 2027}, {1, 3, 2027, 2}}}, day(3, 1, 1), day(3, 3)},
        {{.Type = DaysAfterInstall, .AvailableDays = 2, .DelayDays = 3}, day(1, 7, 13), day(1, 9, 12)},
        {{.Type = DaysOfWeek, .DaysOfWeek = {DayOfWeek::Tuesday}}, day(1, 4), closed},
        {{.Type = OnceCarIsAvailable, .AvailableDays = 0}, day(1, 4), closed},
        {{.Type = ExperienceLevel, .AvailableDays = 2, .Value = 2}, day(1, 5), day(1, 6)},
        // Seen from a day before the level was reached, as after a clock that ran ahead: its days count from today.
        {{.Type = ExperienceLevel, .AvailableDays = 2, .Value = 2}, day(1, 3, 9), day(1, 5)},
        {{.Type = ExperienceLevel, .AvailableDays = 0, .Value = 3}, day(1, 5), closed},
        {{.Type = UntilAllCompleted}, day(1, 4), DateTime()},
    };
    for (const auto& [rule, date, end] : cases) {
        EXPECT_EQ(rule.IsAvailable(date), end.has_value()) << EnumName(rule.Type);
        // A closed rule and one that is open without end both give the default date, so only
        // IsAvailable tells them apart.
        EXPECT_EQ(rule.GetEndTime(date).ToString(), end.value_or(DateTime()).ToString()) << EnumName(rule.Type);
    }
}

TEST_F(Services, TheRatingPromptWorksThoughNothingOpensIt) {
    StartInLobby();
    // The prompt is bound in a container of its own, whose parent supplies the game's services.
    Container container(&Engine::Current().Services());
    container.Bind<RatingManager, IRatingManager>();
    container.Start();
    container.Resolve<IRatingManager>().ShowRatingPopup();
    Play("tap RatingStar#5\n tap submit\n until \"Thank you!\" 1\n tap \"Later\"\n until \"Join\" 1");
    EXPECT_EQ(Stored("SaveRating"), R"({"Rating":5,"ShowedLevels":[]})");
}

}  // namespace

}  // namespace velorun
