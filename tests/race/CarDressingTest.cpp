/*
 * Checks how a car is painted and heard: as a show car on a stand, as an opponent built from
 * PlayerData, and as the player's own car. The fixture stands in for the track and also serves as
 * the ICarWorkshop whose Paint the show car wears. Sound is checked by volumes and clips, then by
 * mixing real samples, and last by sending tones through the equalizer alone.
 */
#include "core/settings/ISettingsManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/EngineSound.hpp"
#include "engine/render/world/Light.hpp"
#include "race/TestTrack.hpp"
#include "race/car/CarAudio.hpp"
#include "race/car/CarLook.hpp"
#include "race/car/CarPainter.hpp"
#include "race/car/Nitro.hpp"

namespace velorun {
namespace {

using namespace testing;
using CarDressingTest = TestTrack;

constexpr Color Pink = Color::Hex(0xff40a0);

Color Shown(const Car& car, CarPartId part) {
    return car.GetNode().Get<CarLook>()->TintOf(part);
}

TEST_F(CarDressingTest, AShowCarWearsThePlayersPaintAndStaysPut) {
    // Falls back on the engine's services and adds just the workshop. A car created under it finds
    // no race, so IsGame is false and it does not drop from its height of 5.
    Container lobby(&Engine::Current().Services());
    lobby.BindInstance<ICarWorkshop>(*this);
    Node& stand = Track->AddChild();
    stand.SetServices(lobby);
    Paint[CarPartId::HeadLight] = Pink;
    Car& car = Car::Create(Config, stand);
    car.IsPlayer = true;
    car.GetNode().Position.y = 5;
    Run(1);
    EXPECT_FALSE(car.IsGame());
    EXPECT_EQ(car.GetNode().Position, (Vec2{0, 5}));
    EXPECT_EQ(car.GetNode().GetInChildren<Light>()->Tint, Pink);
    EXPECT_EQ(Shown(car, CarPartId::Body).a, 1);

    car.Painter->PaintPart(CarPartId::Body, Pink, true);
    // Painting with Clear changes nothing: the part keeps its last real colour, both as shown and
    // as recorded.
    car.Painter->PaintPart(CarPartId::Body, Color::Clear, true);
    EXPECT_EQ(Shown(car, CarPartId::Body), Pink);
    EXPECT_EQ(car.FindPart(CarPartId::Body)->Color, Pink);
    // The stand refers to lobby, a local variable, so it has to go before the function returns.
    stand.Destroy();
}

TEST_F(CarDressingTest, AnOpponentIsPaintedFromItsRecord) {
    // The return type is spelled out because a plain lambda would drop the reference and return a
    // Car by value.
    const auto addOpponent = [this](PlayerData data) -> Car& {
        return AddCar([&](Car& car) { car.InitPlayerData(data); });
    };
    const Car& plain = addOpponent({});
    const Car& random = addOpponent({.Name = "Rival", .PartColors = {{CarPartId::Body, Pink}}, .RandomColor = true});
    EXPECT_EQ(random.DriverName, "Rival");
    // A colour named in the record wins over the random one.
    EXPECT_EQ(Shown(random, CarPartId::Body), Pink);
    // The random colour is a single one shared by tyres and mirrors, and the rims keep the plain
    // look.
    EXPECT_EQ(Shown(random, CarPartId::FrontTire), Shown(random, CarPartId::SideMirror));
    EXPECT_NE(Shown(random, CarPartId::FrontTire), Shown(plain, CarPartId::FrontTire));
    EXPECT_EQ(Shown(random, CarPartId::FrontRim1), Shown(plain, CarPartId::FrontRim1));

    const CarColorConfig allPink{.PaintFullCarByAColor = true, .FullCarColor = Pink};
    const Car& trimmed = addOpponent({.CarColorConfig = &allPink});
    EXPECT_EQ(Shown(trimmed, CarPartId::FrontRim1), Pink);
    // The full-car colour reaches the rims but not the body, which looks like that of the plain
    // car.
    EXPECT_EQ(Shown(trimmed, CarPartId::Body), Shown(plain, CarPartId::Body));
}

TEST_F(CarDressingTest, OnlyThePlayerIsHeardAndOnlyWhileTheRaceRuns) {
    Running.Set(false);
    Car& opponent = AddCar([](Car&) {});
    Car& car = AddCar();
    const auto& engine = *car.GetNode().GetInChildren<EngineSound>();
    const auto& nitro = *car.GetNode().GetInChildren<AudioSource>();
    Get<ISettingsManager>().SoundVolume().Set(0.8F);
    car.AddNitro(30);
    // Neither volume can be negative, so a sum of 0 means that both are silent.
    EXPECT_EQ(engine.MasterVolume + nitro.Volume(), 0);

    Running.Set(true);
    // The setting of 0.8 is scaled by 0.05 for the engine and by 0.5 for the nitro.
    EXPECT_FLOAT_EQ(engine.MasterVolume, 0.04F);
    EXPECT_FLOAT_EQ(nitro.Volume(), 0.4F);
    opponent.AddNitro(10);
    opponent.UseNitro();
    car.UseNitro();
    Run(0.9F);
    EXPECT_TRUE(nitro.Clip() && nitro.Clip()->Recipe().Loop);
    // The opponent's nitro does run, so the missing clip below is not for want of an effect.
    EXPECT_EQ(opponent.GetNode().GetInChildren<Nitro>()->CurrentEffect(), NitroId::Regular);
    EXPECT_FALSE(opponent.GetNode().GetInChildren<AudioSource>()->Clip());
    EXPECT_FALSE(opponent.GetNode().GetInChildren<EngineSound>());

    Paused.Set(true);
    // A change of the setting during the pause must not bring the sound back.
    Get<ISettingsManager>().SoundVolume().Set(1);
    EXPECT_EQ(engine.MasterVolume + nitro.Volume(), 0);

    // At the end the engine winds down, rather than cutting out.
    Paused.Set(false);
    car.Stop();
    Running.Set(false);
    Run(0.5F);
    // Half a second in, it is quieter than while racing but still there; by 1.1 seconds it is
    // gone.
    EXPECT_THAT(engine.MasterVolume, AllOf(Gt(0.005F), Lt(0.04F)));
    Run(0.6F);
    EXPECT_EQ(engine.MasterVolume, 0);
}

TEST_F(CarDressingTest, TheFourLoopEngineGoesFromLowToHighLoopsAndIsHeard) {
    EXPECT_THAT(CarAudio::Blend(0.2F, 1), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(CarAudio::Blend(0.8F, 0), ElementsAre(0, 0, 0, 1));
    // The weights are not shares of one whole: halfway they add up to 1.875.
    EXPECT_THAT(CarAudio::Blend(0.5F, 0.5F), Pointwise(FloatEq(), {0.375F, 0.5625F, 0.375F, 0.5625F}));

    Mixer& mixer = Get<Mixer>();
    mixer.Connect();
    Car& car = AddCar([](Car&) {});
    Instantiate("FourLoopEngine", car.GetNode());
    DriveUpTo(car, 30);
    std::vector<float> sound(1024);
    // The samples arrive some time after Load returns. Mixing before that would give silence, so
    // the test waits for both loops.
    for (const char* loop : {"MixerLowAccel", "MixerHighAccel"}) {
        while (Assets::Shared().Load<AudioClip>(loop)->Samples().empty()) std::this_thread::yield();
    }
    mixer.Mix(sound);
    EXPECT_GT(std::ranges::max(sound), 0.02F);
}

TEST(ThreeBandEqualizerTest, EachGainActsOnItsOwnBand) {
    // The three Freq fields are given gains here, where 1 leaves a band as it is. Middle and high
    // share one value, so a tone is judged against a single split.
    const auto peakAt = [](float hertz, float low, float high) {
        ThreeBandEqualizer equalizer;
        equalizer.LowFreq = low;
        equalizer.MidFreq = equalizer.HighFreq = high;
        std::vector<float> tone(SampleRate / 5);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = std::sin(2 * Pi * hertz * static_cast<float>(i) / SampleRate);
        equalizer.Process(tone);
        // Measured at the tail, once the filters have settled after the tone's abrupt start.
        return std::ranges::max(std::span(tone).last(2000));
    };
    EXPECT_NEAR(peakAt(2000, 1, 1), 1, 0.01F);
    EXPECT_GT(peakAt(60, 1, 0), 0.95F);
    EXPECT_LT(peakAt(60, 0, 1), 0.3F);
    EXPECT_LT(peakAt(9000, 1, 0), 0.01F);
    EXPECT_GT(peakAt(9000, 0, 1), 0.95F);
}

}  // namespace
}  // namespace velorun
