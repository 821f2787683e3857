#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/cards/Card.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using Cards = GameTest;

/// The size at which a label's letters stand on the canvas.
float LettersOnCanvas(Node& label) {
    return label.Get<Label>()->FontSize() * label.WorldTransform().Scale().y;
}

TEST_F(Cards, ADrawnSmallGrowsItsWordsUntilTheyReadOrHidesThem) {
    OverrideContent("ui/CardSizes.xml", R"(<Canvas order="500">
      <Row gap="20">
        <Card id="full" size="300 400"/>
        <Card id="half" size="150 200"/>
        <Card id="thumb" size="81 108"/>
      </Row>
    </Canvas>)");
    StartInLobby();
    Node& root = Instantiate("CardSizes", Get<SceneManager>().Root());
    for (const char* id : {"full", "half", "thumb"}) root.Find(id)->Get<Card>()->InitCar(CarId::Camry, 3);
    Drive().Wait(0.5);

    const auto words = [&](const char* card, const char* label) -> Node& { return *root.Find(card)->Find(label); };
    EXPECT_FLOAT_EQ(words("full", "title").Get<Label>()->FontSize(), 34);
    EXPECT_FLOAT_EQ(words("full", "name").Get<Label>()->FontSize(), 44);
    for (const char* label : {"title", "name", "count"}) {
        EXPECT_EQ(words("half", label).WorldAlpha(), 1) << label;
        EXPECT_GE(LettersOnCanvas(words("half", label)), 21.9F) << label;
    }
    // A rarity that cannot grow far enough leaves it to the frame's colour; the name and the count stay.
    EXPECT_EQ(words("thumb", "title").Alpha, 0);
    EXPECT_EQ(words("thumb", "name").Alpha, 1);
    EXPECT_GE(LettersOnCanvas(words("thumb", "name")), 21.9F);
    EXPECT_TRUE(words("thumb", "count").IsActiveInTree());
}

}  // namespace

}  // namespace velorun
