/*
 * Feeds touches, hover, wheel and keys into Input and checks which buttons, scroll views and
 * listeners react once frames have run. Pages are built from markup, and coordinates start at the
 * bottom-left corner with y growing upwards. Clicks are collected as node ids in one string, so a
 * test sees both which button was hit and in what order. The last case checks the layout's
 * arithmetic on a display 1920 wide and 1080 high.
 */
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ScrollView.hpp"
#include "support/EngineTest.hpp"

namespace velorun {

namespace {

class UiTest : public EngineTest {
protected:
    /// A list of two buttons in the bottom-left corner, of which only the first shows.
    void BuildList() {
        // The list covers y from 100 to 200. Button a fills it, while b lies below at y 0 to 100,
        // clipped, so the content can scroll by exactly 100.
        _page = &Build(R"(<Canvas component="EventSystem">
              <ScrollView id="list" size="200 100" anchor="bottom-left" y="100">
                <Column><Button id="a" size="200 100"/><Button id="b" size="200 100"/></Column>
              </ScrollView>
              <Canvas id="popup" order="1" active="false"><Panel/></Canvas>
            </Canvas>)");
        for (const Button* button : _page->GetAllInChildren<Button>()) {
            button->Clicked.Subscribe(*_page, [this, button] { _clicks += button->GetNode().Id; });
        }
        Frames();
    }

    // Events are queued and take effect when a frame runs, so one without Frames after it changes
    // nothing yet.
    void Push(TouchPhase phase, Vec2 point) { Inject<Input>()->Push(Touch{0, phase, point}); }

    /// Press and release arrive within one frame.
    void Tap(Vec2 point) {
        Push(TouchPhase::Began, point);
        Push(TouchPhase::Ended, point);
        Frames(2);
    }

    Node* _page = nullptr;
    std::string _clicks;
};

TEST_F(UiTest, ATapReachesNothingThatIsClippedCoveredOrDisabled) {
    BuildList();
    // Here b would lie if the list did not clip it.
    Tap({50, 50});
    _page->Find("popup")->SetActive(true);
    Tap({50, 150});
    _page->Find("popup")->SetActive(false);
    _page->Find("list")->Ui().Interactable = false;
    Tap({50, 150});
    EXPECT_EQ(_clicks, "");
    _page->Find("list")->Ui().Interactable = true;
    // The same point clicks once nothing hinders it, which shows that the earlier misses came from
    // the popup and the disabled list.
    Tap({50, 150});
    EXPECT_EQ(_clicks, "a");
}

TEST_F(UiTest, ACanvasInsideAnotherLiesInItsOwnOrderAndNotInItsParents) {
    Node& page = Build(R"(<Canvas component="EventSystem" order="1">
          <Panel/>
          <Canvas order="0"><Button id="beneath" size="200 100" anchor="bottom-left" y="100"/></Canvas>
        </Canvas>)");
    page.Find("beneath")->Get<Button>()->Clicked.Subscribe(page, [this] { _clicks += "beneath"; });
    Frames();
    // The button's canvas has order 0 and its parent order 1, so the parent's panel covers the
    // button although the button is nested deeper.
    Tap({50, 150});
    EXPECT_EQ(_clicks, "");
}

TEST_F(UiTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    BuildList();
    Push(TouchPhase::Began, {50, 110});
    Frames();
    EXPECT_TRUE(_page->Find("a")->Get<Button>()->IsPressed());
    // The finger moves 80 up, which takes the press from the button and scrolls the list. The
    // coasting after the release covers the missing 20.
    Push(TouchPhase::Held, {50, 190});
    Frames();
    EXPECT_FALSE(_page->Find("a")->Get<Button>()->IsPressed());
    Push(TouchPhase::Ended, {50, 190});
    Frames(120);
    EXPECT_EQ(_page->GetInChildren<ScrollView>()->Offset().y, 100) << "it coasts on, and stops at the end";
    Tap({50, 150});
    EXPECT_EQ(_clicks, "b");

    // The wheel acts on what lies under the pointer, so the hover has to come first.
    Inject<Input>()->Push(Input::HoverEvent{Vec2{50, 150}});
    Inject<Input>()->Push(Input::WheelEvent{{0, 3}});
    Frames(60);
    EXPECT_EQ(_page->GetInChildren<ScrollView>()->Offset().y, 0);
}

TEST_F(UiTest, AWheelAfterAStillStretchGlidesRatherThanJumps) {
    BuildList();
    Frames(60);
    // The loop slept, and the wheel woke it: that frame covers the whole sleep.
    Engine::Current().Rest(0.8);
    Inject<Input>()->Push(Input::HoverEvent{Vec2{50, 150}});
    Inject<Input>()->Push(Input::WheelEvent{{0, -3}});
    Frames();
    const float first = _page->GetInChildren<ScrollView>()->Offset().y;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 50) << "it glides over several frames";
    Frames(60);
    EXPECT_EQ(_page->GetInChildren<ScrollView>()->Offset().y, 100);
}

TEST_F(UiTest, AKeyPressedAndReleasedWithinAFrameIsSeenBothWays) {
    Owner owner;
    std::string seen;
    InputExtensions::WhenDown(owner, Key::Space, [&] { seen += 'v'; });
    InputExtensions::WhenUp(owner, Key::Space, [&] { seen += '^'; });
    // All four events are queued before a frame runs. Looking just at the final state would find
    // the key up and miss both presses.
    for (const bool down : {true, false, true, false}) Inject<Input>()->Push(Input::KeyEvent{Key::Space, down});
    Frames(5);
    EXPECT_EQ(seen, "v^v^");
}

TEST_F(UiTest, LayoutFollowsTheWindowAndItsOwnChanges) {
    Node& page = Build(R"(<Canvas>
          <Row size="fill 100" anchor="top" gap="10" padding="20 0">
            <Panel id="fixed" size="80 40"/><Panel id="one" size="fill"/><Panel id="two" size="2* fill"/>
          </Row>
          <Grid id="grid" columns="2" cell="30" gap="5" anchor="bottom-right"><Node/><Node/><Node id="third"/></Grid>
        </Canvas>)");
    const auto rectOf = [&](const char* id) { return page.Find(id)->Ui().WorldRect(); };
    EXPECT_EQ(rectOf("fixed"), (Rect{{20, 1010}, {100, 1050}}));
    // 1920 less padding of 40, the fixed 80 and two gaps of 10 leaves 1780, shared one to two.
    EXPECT_NEAR(rectOf("two").Width(), 1780 * 2 / 3.0, 0.01);
    EXPECT_EQ(rectOf("third"), (Rect{{1855, 0}, {1885, 30}}));

    page.Find("fixed")->SetActive(false);
    page.Find("third")->Destroy();
    // No frame runs between these changes and the reads, so WorldRect must bring the layout up to
    // date by itself. Without the fixed panel one gap remains: 2560 - 40 - 10 = 2510. The grid
    // shrinks to a single row.
    Engine::Current().GetDisplay().PixelSize = {2560, 1080};
    EXPECT_NEAR(rectOf("one").Width(), 2510 / 3.0, 0.01);
    EXPECT_EQ(rectOf("grid"), (Rect{{2495, 0}, {2560, 30}}));
}

}  // namespace

}  // namespace velorun
