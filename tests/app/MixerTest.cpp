// The mixer: resampling by rate and pitch, looping, keyed voices, and mute through the master volume.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/audio/Mixer.h"
#include "app/audio/SynthClips.h"
#include "platform/audio/AudioClip.h"

namespace {

AudioClip Ramp(int n, int rate) {
    AudioClip c;
    c.name = "ramp";
    c.frequency = rate;
    for (int i = 0; i < n; ++i) c.samples.push_back(static_cast<float>(i) / static_cast<float>(n));
    c.length = static_cast<float>(n) / static_cast<float>(rate);
    return c;
}

std::vector<float> Mix(Mixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    m.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, ResamplesByRateAndPitch) {
    struct Case {
        int clipRate, outRate;
        float pitch;
        int playedFrames;  // output frames until the clip ends
        float second;      // the second output sample
    };
    for (const Case& c : {Case{22050, 44100, 1, 20, 0.05f}, Case{22050, 22050, 2, 5, 0.2f},
                          Case{44100, 44100, 0.5f, 20, 0.05f}}) {
        const AudioClip clip = Ramp(10, c.clipRate);
        Mixer m(c.outRate);
        m.Play(&clip, 1, c.pitch, false, 0);
        const std::vector<float> out = Mix(m, 40);
        EXPECT_NEAR(out[1], c.second, 1e-5f) << c.clipRate << " -> " << c.outRate << " pitch " << c.pitch;
        EXPECT_GE(out[static_cast<size_t>(c.playedFrames - 1)], 0.8f);
        EXPECT_EQ(out[static_cast<size_t>(c.playedFrames)], 0.0f);
        EXPECT_EQ(m.voiceCount(), 0u);  // a finished one-shot is dropped
    }
}

TEST(Mixer, LoopsWrapAndKeyedVoicesReplaceEachOther) {
    const AudioClip clip = Ramp(4, 100);
    Mixer m(100);
    m.Play(&clip, 1, 1, true, 7);
    std::vector<float> out = Mix(m, 9);
    EXPECT_FLOAT_EQ(out[4], 0.0f);
    EXPECT_FLOAT_EQ(out[5], 0.25f);
    EXPECT_TRUE(m.IsPlaying(7));

    m.Play(&clip, 0.5f, 1, true, 7);  // the same source plays again: one voice, from the start
    EXPECT_EQ(m.voiceCount(), 1u);
    out = Mix(m, 2);
    EXPECT_FLOAT_EQ(out[1], 0.125f);
    m.Play(&clip, 1, 1, false, 0);  // a one-shot layers on top
    EXPECT_EQ(m.voiceCount(), 2u);
    m.Stop(7);
    EXPECT_FALSE(m.IsPlaying(7));
    EXPECT_EQ(m.voiceCount(), 1u);
}

TEST(Mixer, MutedVoicesKeepTheirPlace) {
    const AudioClip clip = Ramp(10, 100);
    Mixer m(100);
    m.Play(&clip, 1, 1, false, 1);
    m.master = 0;
    for (float v : Mix(m, 4)) EXPECT_EQ(v, 0.0f);
    m.master = 1;
    EXPECT_NEAR(Mix(m, 1)[0], 0.4f, 1e-6f);  // it went on while muted
}

// Mixed voices bend under full scale instead of clipping; quiet ones pass untouched.
TEST(Mixer, LoudMixesBendUnderFullScale) {
    AudioClip loud;
    loud.name = "loud";
    loud.frequency = 100;
    loud.samples = {0.5f, 0.6f, 0.6f, -0.6f};
    Mixer m(100);
    for (int i = 0; i < 3; ++i) m.Play(&loud, 1, 1, false, 0);
    const std::vector<float> out = Mix(m, 4);
    EXPECT_GT(out[1], 0.95f);
    EXPECT_LT(out[1], 1.0f);
    EXPECT_GT(out[1], out[0]);  // louder still reads louder
    EXPECT_LT(out[3], -0.95f);
    Mixer quiet(100);
    quiet.Play(&loud, 1, 1, false, 0);
    EXPECT_FLOAT_EQ(Mix(quiet, 1)[0], 0.5f);
}

// Every clip the game scene plays has a recipe of its own (the names as the scene gives them), and
// no two of them sound alike.
TEST(SynthClips, EveryClipOfTheGameHasItsOwnRecipe) {
    const char* names[] = {"GetPuck", "SingleCoin", "RemovePuck", "ConfettiBurst", "Bump", "Fall", "Clear",
                           "Bumper", "Teleport", "Stop", "Unlock", "OpenChest", "GetCoinsUI", "GetKey",
                           "OpenCage", "OpenLock", "UpgradeZoo", "SpawnDiamond", "UiClick", "GetDiamond",
                           "HitBomb", "TileEaten", "BreakBox", "CannonShoot", "PlayButton", "Swipe", "Victory",
                           "Defeat"};
    std::vector<std::vector<float>> made;
    for (const char* name : names) {
        EXPECT_TRUE(synth::HasRecipe(name)) << name;
        AudioClip c;
        c.name = name;
        synth::MakeClipSamples(c);
        for (const auto& other : made) EXPECT_NE(other, c.samples) << name;
        made.push_back(c.samples);
    }
    EXPECT_FALSE(synth::HasRecipe("some_unknown_clip"));
}

TEST(SynthClips, EveryNameSounds) {
    for (const char* name : {"sound_GetPuck", "sound_UpgradeZoo", "some_unknown_clip"}) {
        AudioClip c;
        c.name = name;
        synth::MakeClipSamples(c);
        ASSERT_FALSE(c.samples.empty()) << name;
        EXPECT_NEAR(c.length, static_cast<float>(c.samples.size()) / static_cast<float>(c.frequency), 1e-4f);
        float peak = 0;
        for (float s : c.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
}
#endif
