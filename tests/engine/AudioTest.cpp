/*
 * Checks the mixer, its voices, clips and sources by pulling sound out of the mixer block by block
 * and measuring the samples. Sound time passes as far as a test listens, so the end of a clip or
 * of a fade is reached by mixing past it. Sounds are played for an owner, whose end fades them
 * out. Pitch is judged by counting upward zero crossings, loudness by the peak, and clicks by the
 * largest step between neighbouring samples.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/EngineSound.hpp"
#include "engine/audio/Synthesiser.hpp"
#include "engine/base/Files.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {
namespace {

using namespace testing;

/// A steady level that leaves the mixer as `level`.
struct Steady : Sound {
    // The mixer multiplies its output by MakeUpGain, so dividing here cancels it and a level of
    // 0.5 is heard as 0.5.
    explicit Steady(float level) : Level(level / Mixer::MakeUpGain) {}
    bool Render(std::span<float> out, float) override {
        std::ranges::fill(out, Level);
        return true;
    }
    float Level;
};

float Peak(std::span<const float> samples) {
    // The projection only ranks the samples, and max returns the winner with its own sign: of 0.5
    // and -0.8 it gives -0.8, so abs is taken once more. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

float LargestJump(std::span<const float> samples) {
    float jump = 0;
    for (size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
    return jump;
}

int RisingCrossings(std::span<const float> samples) {
    int count = 0;
    // Counts one per cycle of a plain tone, so 880 Hz heard for a quarter of a second gives 220.
    for (size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

class AudioTest : public Test {
protected:
    AudioTest() { mixer.Connect(); }

    std::vector<float> Listen(float seconds = 0.05F) {
        std::vector<float> samples(static_cast<size_t>(seconds * SampleRate));
        mixer.Mix(samples);
        return samples;
    }

    static AudioClipPtr Tone(const char* note) {
        const auto clip = std::make_shared<AudioClip>(ClipRecipe{.Step = 1, .Layers = {{.Notes = note}}});
        // The samples appear some time after Prepare, so the wait keeps a test from measuring a
        // clip that is still being made.
        for (clip->Prepare(); clip->Samples().empty();) std::this_thread::yield();
        return clip;
    }

    Engine engine{{.ContentFolder = FindContentFolder()}};
    Mixer& mixer = engine.Services().Resolve<Mixer>();
    Owner owner;
};

TEST_F(AudioTest, AVoiceFadesOutWithItsOwnerAndItsHandleNeverReachesTheNextVoice) {
    auto brief = std::make_unique<Owner>();
    const Voice voice = mixer.Play(*brief, std::make_shared<Steady>(0.5F));
    EXPECT_FLOAT_EQ(Listen().back(), 0.5F);

    brief.reset();
    EXPECT_FALSE(voice.IsPlaying());
    const auto fade = Listen();
    EXPECT_GT(fade.front(), 0.49F);
    EXPECT_LT(LargestJump(fade), 0.01F);
    EXPECT_EQ(fade.back(), 0);

    mixer.Play(owner, std::make_shared<Steady>(0.25F));
    // The old handle must do nothing now, even if the new voice took the place of the ended one.
    voice.SetGain(0);
    voice.Stop();
    EXPECT_FLOAT_EQ(Listen().back(), 0.25F);
}

TEST_F(AudioTest, ClipsPlayAtTheirPitchAndOnlyLoopsGoOn) {
    const Voice once = mixer.Play(owner, Tone("A4"), {.Pitch = 2});
    EXPECT_NEAR(RisingCrossings(Listen(0.25F)), 220, 1);
    // At double pitch the one-second tone ends after half a second, and with this 0.55 seconds
    // have been heard.
    Listen(0.3F);
    EXPECT_FALSE(once.IsPlaying());

    mixer.Play(owner, Tone("C#5"), {.Loop = true});
    // Far past the end of a single pass, so what follows is heard only because the clip loops: C#5
    // is about 554 Hz, or 277 cycles in half a second.
    Listen(2.1F);
    EXPECT_NEAR(RisingCrossings(Listen(0.5F)), 277, 1);
}

TEST_F(AudioTest, SilenceKeepsTime) {
    const Voice once = mixer.Play(owner, Tone("A4"), {.Pitch = 2});
    mixer.SetSilent(true);
    EXPECT_THAT(Listen(0.25F), Each(0.F));
    Listen(0.3F);
    mixer.SetSilent(false);
    EXPECT_FALSE(once.IsPlaying()) << "it played on unheard";
    mixer.Play(owner, Tone("A4"), {.Loop = true});
    EXPECT_NEAR(RisingCrossings(Listen(0.5F)), 220, 1);
}

TEST_F(AudioTest, AGroupScalesAndFiltersOnlyItsOwnSum) {
    struct Square : AudioFilter {
        void Process(std::span<float> samples) override {
            for (float& sample : samples) sample *= sample * Mixer::MakeUpGain;
        }
    };
    const auto group = std::make_shared<AudioGroup>(std::make_shared<Square>());
    mixer.Play(owner, std::make_shared<Steady>(0.4F), {.Group = group});
    mixer.Play(owner, std::make_shared<Steady>(0.1F));
    mixer.Play(owner, std::make_shared<Steady>(0.6F), {.Group = group});
    // The gain is applied before the filter: (0.4 + 0.6) * 0.5 is 0.5, squared 0.25. Filtering
    // each voice by itself would give 0.04 + 0.09 instead, and the ungrouped 0.1 is added
    // untouched.
    group->Gain = 0.5F;
    EXPECT_NEAR(Listen().back(), 0.25F + 0.1F, 1e-5);
}

TEST_F(AudioTest, AFloodOfSoundsFromAnotherThreadNeverClips) {
    std::atomic<float> loudest = 0;
    std::atomic<int> blocks = 0;
    std::jthread speaker([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++blocks) loudest = std::max(loudest.load(), Peak(Listen(0.01F)));
    });
    const auto clip = Assets::Shared().Load<AudioClip>("audio/CoinPickup");
    for (int i = 0; blocks < 200 || loudest < 0.5F; ++i) {
        mixer.Play(owner, clip, {.Loop = true}).SetPitch(2);
        // Once it has been loud, the owner's jobs are ended at each hundredth sound, so ending
        // goes on beside playing and mixing.
        if (i % 100 == 0 && loudest > 0.5F) owner.EndJobs();
    }
    EXPECT_LT(loudest, 1);
}

TEST_F(AudioTest, ASourceOverlapsShotsReplacesItsClipAndMutes) {
    auto& source = engine.Scenes().Root().AddChild().Add<AudioSource>();
    const auto clip = Tone("A4");
    source.Play(clip, true);
    source.Play(clip, true);
    const float one = 0.1F * Mixer::MakeUpGain;
    Listen();
    EXPECT_NEAR(Peak(Listen()), one, 0.01F);
    source.Stop();
    Listen();
    source.PlayOneShot(clip);
    source.PlayOneShot(clip);
    // Both shots start in the same block, so their waves line up and the peaks add.
    EXPECT_NEAR(Peak(Listen(0.1F)), 2 * one, 0.01F);

    source.SetMute(true);
    Listen();
    EXPECT_EQ(Peak(Listen()), 0);
}

TEST_F(AudioTest, WithoutAnOutputNothingPlays) {
    EXPECT_FALSE(Mixer().Play(owner, Tone("A4")).IsPlaying());
}

TEST_F(AudioTest, EveryClipIsAudibleAndEndsWithoutAClick) {
    std::vector<std::jthread> listeners;
    for (const std::string& key : Assets::Shared().AllKeys(".json")) {
        if (!key.starts_with("audio/")) continue;
        // Each clip is synthesised in a thread of its own, with its own copy of the key. The trace
        // is kept per thread, so it is set inside.
        listeners.emplace_back([key, clip = Assets::Shared().Load<AudioClip>(key)] {
            SCOPED_TRACE(key);
            const auto samples = Synthesise(clip->Recipe());
            EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
            EXPECT_GT(Peak(samples), 0.01F);

            const std::span all(samples);
            if (clip->Recipe().Loop) {
                // The step over the seam, from the last sample back to the first, may be no
                // greater than the steps usual near both ends. The clip needs at least 200 samples
                // for this.
                const float usual = std::max(LargestJump(all.first(200)), LargestJump(all.last(200)));
                EXPECT_LE(std::abs(all.front() - all.back()), usual);
            } else {
                EXPECT_LT(std::abs(all.front()), 0.1F * Peak(all));
                EXPECT_EQ(all.back(), 0);
            }
        });
    }
    EXPECT_GE(listeners.size(), 19U);
}

TEST_F(AudioTest, ABadRecipeSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Seconds": 0})", "Seconds"},
        {R"({"Seconds": 1, "Layers": [{"Notes": "C4 H2"}]})", "H2"},
        {R"({"Seconds": 1, "Layers": [{"Notes": "C4:-1"}]})", "-1"},
        {R"({"Seconds": 1, "Layers": [{"Notes": "C4", "Release": -5}]})", "negative"},
    };
    for (const auto& [text, why] : cases) {
        EXPECT_THAT([&] { FromJson<ClipRecipe>(text, "clip"); }, ThrowsMessage<ContentError>(HasSubstr(why)));
    }
}

TEST_F(AudioTest, EveryEngineRisesWithItsRpmAndDipsInAShift) {
    for (const std::string& key : Assets::Shared().KeysOf("audio/engines")) {
        SCOPED_TRACE(key);
        auto& sound = Instantiate<EngineSound>(key, engine.Scenes().Root());
        const auto hear = [&](float rpm, bool shifting) {
            sound.Rpm = rpm;
            sound.Speed = 50;
            sound.Shifting = shifting;
            sound.MasterVolume = 0.05F;
            // The frames hand the new state to the sound, and 0.4 seconds are passed over so that
            // only the settled tone is measured.
            for (int frame = 0; frame < 3; ++frame) engine.RunFrame(0.02);
            Listen(0.4F);
            return Listen(0.3F);
        };
        const auto slow = hear(500, false);
        const auto fast = hear(5000, false);
        EXPECT_GT(RisingCrossings(fast), RisingCrossings(slow));
        EXPECT_THAT(Peak(fast), AllOf(Gt(0.05F), Lt(0.25F)));
        EXPECT_LT(Peak(hear(5000, true)), Peak(fast));
        sound.GetNode().Destroy();
    }
}

}  // namespace
}  // namespace velorun
