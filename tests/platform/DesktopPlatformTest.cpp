/*
 * Runs a whole DesktopPlatform through the services it binds, against the fixture's folder, server
 * and clock, and then a FileAnalytics on its own. With Scripted set, what would go to the desktop
 * is recorded, and the tests read it back through WithheldFromDesktop. The clock moves when a test
 * sets it, so reminders fall due by jumping hours between two calls of Frame.
 */
#include "platform/PlatformFixture.hpp"
#include "platform/analytics/FileAnalytics.hpp"
#include "platform/device/IDevice.hpp"
#include "platform/http/INetwork.hpp"
#include "platform/notifications/INotifications.hpp"
#include "platform/system/Files.hpp"
#include "platform/system/PlatformError.hpp"

namespace velorun {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DesktopPlatformTest = PlatformFixture;

TEST_F(DesktopPlatformTest, OneGameAtATimeHasAFolderAndItsDeviceId) {
    std::optional<RunningPlatform> first(Options());
    const std::string id = first->Get<IDevice>().UniqueId();
    EXPECT_THAT([&] { DesktopPlatform second(Options()); }, ThrowsMessage<PlatformError>(HasSubstr("already running")));
    // A different folder can be in use at the same time, and has an id of its own.
    EXPECT_NE(RunningPlatform(Options("other")).Get<IDevice>().UniqueId(), id);
    // Ending the first platform gives the folder up. The id read next must equal the first one, so
    // it has to outlive the platform that handed it out.
    first.reset();
    EXPECT_EQ(RunningPlatform(Options()).Get<IDevice>().UniqueId(), id);
}

TEST_F(DesktopPlatformTest, AddressesAreCheckedAtStart) {
    EXPECT_THROW(DesktopPlatform({_folder, "ftp://127.0.0.1/velorun"}), PlatformError);
    // In turn: no port, a port above 65535, a path after the port, and no host.
    for (const char* rooms : {"127.0.0.1", "127.0.0.1:99999", "127.0.0.1:80/x", ":80"}) {
        EXPECT_THROW(DesktopPlatform({_folder, _server->Url(), rooms}), PlatformError) << rooms;
    }
    RunningPlatform game({_folder, "http://localhost:1/velorun/", "localhost:8750"});
    // The trailing slash is dropped, so a path such as "/config.json" can be appended without
    // doubling it.
    EXPECT_EQ(game.Get<INetwork>().ServerUrl(), "http://localhost:1/velorun");
    EXPECT_TRUE(game.Get<INetwork>().IsReachable());
}

TEST_F(DesktopPlatformTest, OnlyWebAddressesAreOpened) {
    RunningPlatform game(Options());
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "example.com", "http://a b"}) {
        EXPECT_FALSE(game.Get<IDevice>().OpenUrl(url)) << url;
    }
    EXPECT_TRUE(game.Get<IDevice>().OpenUrl("https://example.com/a?b=c"));
    // One entry for seven calls: a refused address leaves no trace here.
    EXPECT_THAT(game.Platform.WithheldFromDesktop(), ElementsAre("open https://example.com/a?b=c"));
}

TEST_F(DesktopPlatformTest, RemindersAreReplacedCancelledRepeatedAndOutliveTheGame) {
    const DateTime start = _clock.Now();
    {
        RunningPlatform game(Options());
        auto& reminders = game.Get<INotifications>();
        reminders.Schedule({"pack", "Old", "", 3h});
        // The same id again replaces the 3h reminder, so "Old" must not show up below.
        reminders.Schedule({"pack", "Pack", "Ready", 4h});
        reminders.Schedule({"missed", "Missed", "", 1h});
        reminders.Schedule({"daily", "Race", "Today", 24h, true});
        reminders.Schedule({"fuel", "Fuel", "", 5h});
        // Scheduled twice without an id, the same news is still shown once, and Cancel("") does
        // not remove it.
        for (int twice = 0; twice < 2; ++twice) reminders.Schedule({"", "News", "!", 6h});
        reminders.Cancel("fuel");
        reminders.Cancel("");
        game.Frame();
    }
    // Two hours on, "missed" fell due at 1h while no game was running. The new game does not show
    // it late.
    _clock.Set(start.AddHours(2));
    RunningPlatform game(Options());
    game.Frame();
    EXPECT_THAT(game.Platform.WithheldFromDesktop(), ElementsAre());

    _clock.Set(start.AddHours(73));
    game.Frame();
    // In order of falling due: 4h, 6h, 24h. The daily one has come round at 24h, 48h and 72h, but
    // is shown once.
    EXPECT_THAT(game.Platform.WithheldFromDesktop(),
                ElementsAre("notify Pack: Ready", "notify News: !", "notify Race: Today"));
    // The next daily turn is at 96h, which is 23h after hour 73.
    EXPECT_THAT(game.Get<INotifications>().Pending(), ElementsAre(testing::Field(&Notification::Delay, 23h)));
}

TEST_F(DesktopPlatformTest, AnalyticsAreJsonLinesOfBoundedSize) {
    const auto file = _folder / "events.jsonl";
    FileAnalytics analytics(file, _clock, 1000);
    analytics.LogEvent("level_end", {{"level_name", "A \"B\"\n"}, {"score", 1.5}});
    EXPECT_EQ(ReadWholeFile(file), R"({"Time":"2027-01-04T12:00:00Z","Event":"level_end",)"
                                   R"("Parameters":{"level_name":"A \"B\"\n","score":1.5}})"
                                   "\n");
    // Each line here takes 44 or 45 bytes, about 4,500 in all, so the limit of 1000 is passed
    // several times. The newest line must be in the current file, and that file and the one ".old"
    // together stay within twice the limit, so older lines are dropped.
    for (int count = 0; count < 100; ++count) analytics.LogEvent(std::to_string(count));
    EXPECT_THAT(*ReadWholeFile(file), testing::EndsWith("\"99\"}\n"));
    EXPECT_LE(file_size(file) + file_size(_folder / "events.jsonl.old"), 2000U);
}

}  // namespace
}  // namespace velorun
