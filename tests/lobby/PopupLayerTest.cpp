/*
 * Tests popups and small widgets in a running lobby. Popups are requested from the popup manager,
 * mostly several in one frame, and the driver then taps, types and waits to see which of them
 * show, cover others or wait. Further tests cover requests that fail, text entry, countdowns, and
 * a gallery of widgets that is used once and then drawn at three window sizes.
 */
#include "core/clock/ITimeService.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/base/Files.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/ColorPicker.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Toggle.hpp"
#include "lobby/popups/DynamicContentPopup.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/InputFieldPopup.hpp"
#include "lobby/popups/MessagePopup.hpp"
#include "lobby/popups/NotificationPopup.hpp"
#include "lobby/widgets/TimerPanel.hpp"
#include "platform/http/INetwork.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

class PopupLayer : public GameTest {
protected:
    PopupLayer() { OverrideContent("server/qx_config.json", "{}"); }

    IPopupManager& Popups() const { return Get<IPopupManager>(); }

    // The callback holds the pointer and not the text, and a popup that waits may be filled in
    // later, so pass a title that outlives the call, such as a literal.
    void Say(const char* title, PopupOrder order) const {
        Popups().ShowPopup<MessagePopup>([title](MessagePopup& popup) { popup.Init(title, "", title, {}, false); },
                                         order);
    }
};

TEST_F(PopupLayer, OnTopCoversAndBehindWaits) {
    StartInLobby();
    Say("first", PopupOrder::BehindOfOpenPopup);
    Say("waiting", PopupOrder::BehindOfOpenPopup);
    Say("urgent", PopupOrder::OnTopOfOpenPopup);
    Play("wait 1\n gone \"waiting\" 0");
    // With two popups open, ok#1 belongs to the covered one and ok#2 to the urgent one. Neither
    // the covered button nor the lobby behind may take a tap.
    EXPECT_FALSE(Drive().TapIfThere("ok#1") || Drive().TapIfThere("settings"));
    // Closing the urgent popup uncovers the first and does not yet let the waiting one in. That
    // one comes only when the first is closed too.
    Play(
        "tap ok#2\n gone \"urgent\" 1\n gone \"waiting\" 0\n tap ok\n until \"waiting\" 0.1\n gone \"first\" 1\n tap "
        "ok");
    EXPECT_FALSE(Popups().IsVisiblePopup()) << "even while the last one fades";
    Play("tap settings\n until SettingsScreen 1");
}

TEST_F(PopupLayer, APopupThatCannotBeHadLeavesNothingInTheWay) {
    StartInLobby();
    EXPECT_THROW(Popups().ShowPopup("NoSuchPopup"), ContentError);
    // Unlike an unknown name, which throws at once, a missing catalogue entry shows up only while
    // loading. The loader must then go away by itself.
    Popups().ShowPopupByData({.LoadType = PopupLoadType::Catalog, .CatalogReference = "Gone", .HasLoader = true}, {},
                             {});
    Play("until loader 0\n gone loader 0.1");

    const std::string missing = Get<INetwork>().ServerUrl() + "/missing.png";
    Popups().ShowPopup<DynamicContentPopup>(
        [&](DynamicContentPopup& popup) { popup.Init(missing, missing, {}, true); });
    // Queued behind a popup whose pictures the server does not have. It can only appear if the
    // failed one gives up its place.
    Say("next", PopupOrder::BehindOfOpenPopup);
    Play("until \"next\" 1");
}

TEST_F(PopupLayer, TextEntryNeedsItsLengthAndAToastHidesItself) {
    StartInLobby();
    std::string entered;
    Popups().ShowPopup<InputFieldPopup>([&](InputFieldPopup& popup) {
        popup.Init({.OnComplete = [&](const std::string& text) { entered += text; }, .RequiredChars = 4});
    });
    // Three letters are fewer than the four required, although they take six bytes in UTF-8, so
    // the first Enter does nothing. The tag goes in before the ü and loses its last character,
    // which makes äö<bü. The last Enter must not complete again, or the appended text would
    // double.
    Play("wait 0.3\n type äöü\n key enter\n key left\n type <b>\n key backspace\n key enter\n key enter");
    EXPECT_EQ(entered, "äö<bü");

    Popups().ShowPopup<NotificationPopup>([](NotificationPopup& toast) { toast.Init("Toast", "", nullptr, ""); });
    Play("wait 4.9\n until \"Toast\" 0\n gone NotificationPopup 0.7");
}

TEST_F(PopupLayer, CountdownsReadRightAtTheirBoundsAndEndWithTheirPanel) {
    StartInLobby();
    // Each unit starts exactly at its bound, as 24 hours already read as a day, except the minute:
    // 60 is still given in seconds. One second takes the singular.
    const std::pair<int, const char*> cases[]{{25 * 3600, "01d 01h"}, {24 * 3600, "01d 00h"}, {3600, "01h 00M"},
                                              {90, "01M 30s"},        {60, "60 seconds"},     {1, "1 second"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimerPanel::Format(TimeSpan::FromSeconds(seconds), Get<ILocalizationManager>()), text);

    int completed = 0;
    for (const bool destroyed : {false, true}) {
        auto& timer = Instantiate<TimerPanel>("Timer", Get<SceneManager>().Root());
        timer.Init(Get<ITimeService>().Time().AddSeconds(2), "", [&] { ++completed; });
        Drive().Wait(1.9);
        // The second timer dies 0.1 s before it is due, so the count stays at the 1 that the first
        // one left.
        if (destroyed) timer.GetNode().Destroy();
        Drive().Wait(3);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(PopupLayer, EveryWidgetAnswersAndDrawsAtEveryShapeOfWindow) {
    OverrideContent("ui/WidgetGallery.xml", ReadFile(SourceFolder() / "tests/lobby/WidgetGallery.xml"));
    StartInLobby();
    Node& gallery = Instantiate("WidgetGallery", Get<SceneManager>().Root());
    gallery.GetInChildren<Dropdown>()->SetOptions({"One", "Two"});
    Play(
        "tap toggle\n tap slider\n tap field\n type too long a text\n tap dropdown\n tap \"Two\"\n tap hue\n drag "
        "saturation 900 0\n drag value 900 0");
    EXPECT_TRUE(gallery.GetInChildren<Toggle>()->IsOn());
    EXPECT_NEAR(gallery.GetInChildren<Slider>()->Value(), 0.5, 0.01);
    // The field holds eight characters and drops the rest of what was typed.
    EXPECT_EQ(gallery.GetInChildren<InputField>()->Text(), "too long");
    EXPECT_EQ(gallery.GetInChildren<Dropdown>()->Value(), 1);
    // A tap hits the middle of the hue bar, which is cyan, and the two drags take saturation and
    // value to their upper ends.
    const Color cyan = gallery.GetInChildren<ColorPicker>()->GetColor();
    EXPECT_TRUE(cyan.r < 0.01F && cyan.g > 0.99F && cyan.b > 0.99F);
    EXPECT_FALSE(Drive().TapIfThere("disabled") || Drive().TapIfThere("last"));

    for (const Vec2 size : {Vec2{1280, 720}, {1024, 768}, {2560, 1080}}) {
        const auto file = Options.DataDir / "gallery.png";
        Drive().Resize(size);
        Drive().Shot(file);
        const Image shot = Image::Decode(ReadFile(file), file);
        // Worked out again after each resize, because the mapping from canvas to pixels depends on
        // the window.
        const Rect button = Get<Display>().CanvasToPixels().Bounds(gallery.Find("primary")->Ui().WorldRect());
        // Near the left edge at half height, to read the button's fill and not its words.
        const Vec2 point = button.At({0.15F, 0.5F});
        EXPECT_EQ(shot.Size(), size);
        EXPECT_EQ(Pixel::From(shot.At(int(point.x), int(point.y))), Pixel::From(Color::Hex(0xb9ff2a)));
    }
}

}  // namespace

}  // namespace velorun
