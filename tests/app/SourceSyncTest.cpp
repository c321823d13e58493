// Audio sources reach the mixer: plays, one-shots, stops, hiding and destruction, master volume.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include "app/audio/Mixer.h"
#include "app/audio/SourceSync.h"
#include "harness/AppRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

class SourceSyncTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        obj = world().CreateObject("SoundManager");
        source = obj->AddComponent<AudioSource>();
        source->clip = AudioClip::Tone("test_tone", 440, 0.5f);
    }
    size_t Voices() {
        sync.Sync();
        return mixer.voiceCount();
    }
    Mixer mixer{44100};
    SourceSync sync{mixer};
    SceneObject* obj = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(SourceSyncTest, PlaysReplaceAndOneShotsLayer) {
    EXPECT_EQ(Voices(), 0u);
    source->Play();
    EXPECT_EQ(Voices(), 1u);
    EXPECT_EQ(Voices(), 1u);  // a play is handed over once
    source->PlayOneShot(AudioClip::Get("sound_UiClick"));
    EXPECT_EQ(Voices(), 2u);
    source->Play();
    source->Play();
    EXPECT_EQ(Voices(), 2u);  // the source's own voice restarted, the one-shot goes on
    source->Stop();
    EXPECT_EQ(Voices(), 1u);
}

TEST_F(SourceSyncTest, HiddenSourcesFallSilentAndDoNotReplay) {
    source->Play();
    EXPECT_EQ(Voices(), 1u);
    obj->SetActive(false);
    EXPECT_EQ(Voices(), 0u);
    obj->SetActive(true);
    EXPECT_EQ(Voices(), 0u);  // the old play is not heard again
    source->Play();
    EXPECT_EQ(Voices(), 1u);
    Destroy(obj);
    RunFrames(1);
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(SourceSyncTest, MasterVolumeIsTheListeners) {
    AudioListener::volume = 0.0f;
    sync.Sync();
    EXPECT_EQ(mixer.master, 0.0f);
    AudioListener::volume = 1.0f;
    sync.Sync();
    EXPECT_EQ(mixer.master, 1.0f);
}
#endif
