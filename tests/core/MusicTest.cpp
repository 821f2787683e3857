/*
 * Replaces the lobby music with a plain sine of known peak, mixes it by hand and compares the
 * loudest sample with the sound setting.
 */
#include "core/settings/ISettingsManager.hpp"
#include "drive/Saves.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using Music = GameTest;

TEST_F(Music, PlaysInTheLobbyAsLoudAsTheSoundSetting) {
    OverrideContent(
        "audio/LobbyMusic.json",
        R"({"Seconds": 1, "Peak": 0.1, "Step": 1, "Loop": true, "Layers": [{"Wave": "Sine", "Notes": "440:1"}]})");
    Saves::SkipFirstRun(Options.DataDir);
    Start();
    auto& mixer = Get<Mixer>();
    mixer.Connect();
    Play("until home-page");
    const auto clip = Assets::Shared().Load<AudioClip>("audio/LobbyMusic");
    // The samples arrive some time after Prepare, so the test waits for them; mixing earlier could
    // measure silence.
    clip->Prepare();
    while (clip->Samples().empty()) std::this_thread::yield();

    const auto peakAt = [&](float volume) {
        Get<ISettingsManager>().SoundVolume().Set(volume);
        std::vector<float> samples(100'000);
        // The first pass lets the change of gain settle.
        for (int pass = 0; pass < 2; ++pass) mixer.Mix(samples);
        return std::ranges::max(samples);
    };
    // The peak has to follow the setting in proportion: at 0.5 it is 0.05 times MakeUpGain, and at
    // 0 there is silence.
    for (const float volume : {1.F, 0.5F, 0.F}) EXPECT_NEAR(peakAt(volume), 0.1 * Mixer::MakeUpGain * volume, 0.01);
}

}  // namespace

}  // namespace velorun
