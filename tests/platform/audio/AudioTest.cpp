/*
 * Checks the bookkeeping of an AudioSource and the reset of the master volume. The source records
 * each play with its volume and pitch, and the tests compare those records and the playing state
 * after set amounts of time.
 */
#include "harness/AppRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace {

using Audio = AppRun;

TEST_F(Audio, PlayReplacesOneShotsLayerAndClipsEndAfterLengthOverPitch) {
    auto* src = world().CreateObject("Sound")->AddComponent<AudioSource>();
    AudioClip* swipe = AudioClip::Get("swipe", 0.5f);
    AudioClip* coin = AudioClip::Tone("coin", 880, 0.2f);
    // 0.2 s of tone in 4410 samples means 22050 samples a second.
    EXPECT_EQ(coin->samples.size(), 4410u);
    src->clip = swipe;
    src->pitch = 2;
    src->Play();
    src->PlayOneShot(coin, 0.5f);
    EXPECT_EQ(src->clip, swipe);
    EXPECT_EQ(src->lastClip(), "coin");
    EXPECT_FLOAT_EQ(src->plays[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(src->plays[0].pitch, 2);
    // The swipe lasts 0.5 / 2 = 0.25 s, so something still plays at 0.2 s and nothing at 0.3 s.
    RunSeconds(0.2);
    EXPECT_TRUE(src->isPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(src->isPlaying());  // 0.5 s at double speed
    src->loop = true;
    src->Play();
    RunSeconds(2);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // Two calls to Play and one PlayOneShot; Stop doesn't lower the count.
    EXPECT_EQ(src->playCount(), 3);
}

TEST_F(Audio, MasterVolumeStartsEachAppRunAtOne) {
    EXPECT_EQ(AudioListener::volume.value, 1.0f);
    AudioListener::volume = 0.0f;
    // The volume is static and would carry over into the next app run if the reset didn't restore
    // it.
    world().Reset();
    EXPECT_EQ(AudioListener::volume.value, 1.0f);
}

}  // namespace
