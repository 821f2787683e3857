/*
 * Decorates four nodes from XML, lets the game run and checks what each decoration did to its
 * node: the scale, the colour, a child's position and a material value.
 */
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using Decorations = GameTest;

TEST_F(Decorations, EachChangesTheNodeThatItIsPutOn) {
    OverrideContent("ui/Decorated.xml", R"(<Canvas order="500">
      <Node id="scaled" component="ScaleAdjuster">
        <setting min="0.7" max="0.8" scale="3"/>
        <setting min="0.5" max="0.6" scale="2"/>
      </Node>
      <Picture id="fading" component="ShaderFloatLoop" src="icons/star" size="99" material="Grey" property="GreyAmount"
               min="0.25" max="0.75" loop="true" duration="1" interval="1"/>
      <Panel id="painted" palette="BrandColor" size="99"/>
      <Panel id="shining" component="SmartLineShineAnimation" shine-on-start="true" shine-shape="Line" size="900 99"/>
    </Canvas>)");
    StartInLobby();
    Node& root = Instantiate("Decorated", Get<SceneManager>().Root());
    const auto grey = [&] { return root.Find("fading")->Get<Picture>()->GetMaterial()->GetFloat("_GreyAmount"); };

    // The loop takes one second from 0.25 to 0.75, rests for one, and returns the same way. 1.5 s
    // falls in the first rest and 3.5 s in the second, so both readings are exact, whatever the
    // frame steps.
    Drive().Wait(1.5);
    EXPECT_EQ(root.Find("scaled")->Scale, (Vec2{2, 2}));
    EXPECT_EQ(root.Find("painted")->Get<Graphic>()->GetColor(),
              Get<ColorsConfig>().GetColor(ColorsConfig::ColorId::BrandColor));
    EXPECT_NEAR(root.Find("shining")->Children().front()->Position.x, 450, 20);
    EXPECT_FLOAT_EQ(grey(), 0.75F);
    Drive().Wait(2);
    EXPECT_FLOAT_EQ(grey(), 0.25F);
}

}  // namespace

}  // namespace velorun
