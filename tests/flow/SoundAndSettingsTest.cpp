// Sound effects, the sound and vibration settings, the settings screen and the privacy buttons.
#include "flow/AppSettings.h"
#include "flow/GameStateController.h"
#include "flow/PrivacyComplianceButton.h"
#include "flow/PrivacyPolicy.h"
#include "flow/SettingsButton.h"
#include "flow/SettingsInitializer.h"
#include "flow/SettingsState.h"
#include "flow/SoundManager.h"
#include "flow/SoundOnOff.h"
#include "harness/AppRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/ui/Text.h"

namespace {

// A SoundManager with two sources: one for the sounds whose pitch varies, one for the bumps. The
// tests read the recorded plays of each source.
class SoundManagerTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        SceneObject* o = world().CreateObject("SoundManager");
        sm = o->AddComponent<SoundManager>();
        def = o->AddComponent<AudioSource>();
        bumps = world().CreateObject("Bumps")->AddComponent<AudioSource>();
        // A pitch other than the usual 1 makes it visible if a bump were played with a pitch set
        // by the code or left over from another sound.
        bumps->pitch = 0.9f;
        sm->audioSourceDefault = def;
        sm->audioSourceBumps = bumps;
        sm->sound_GetPuck = AudioClip::Get("GetPuck");
        sm->sound_SingleCoin = AudioClip::Get("SingleCoin");
        sm->sound_RemovePuck = AudioClip::Get("RemovePuck");
        sm->sound_Bumper = AudioClip::Get("Bumper");
    }
    SoundManager* sm = nullptr;
    AudioSource *def = nullptr, *bumps = nullptr;
};

// The first three rows bracket the stack term of the normal pick-up: 3 pucks add 0.03 to the base
// of 0.4, 150 would add 1.5 but stop at 1, and -5 adds nothing instead of lowering the pitch. The
// other rows pin one value each for a stack of ten.
TEST_F(SoundManagerTest, PitchesOfThePuckSounds) {
    struct Case {
        float got, want;
    } cases[] = {
        {SoundManager::TakingPuckPitch(false, 3), 0.43f},
        {SoundManager::TakingPuckPitch(false, 150), 1.4f},  // the stack term is capped at 1
        {SoundManager::TakingPuckPitch(false, -5), 0.4f},
        {SoundManager::TakingPuckPitch(true, 10), 0.75f},
        {SoundManager::TakingPuckOnBridgePitch(false, 10), 0.65f},
        {SoundManager::RemovePuckPitch(10), 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-6);
}

// A latch lets one pick-up sound through and holds back the rest until it opens again, so a row of
// pucks taken at once doesn't pile up. It is shared by both kinds of pick-up: the flag changes the
// clip but doesn't get round the latch.
TEST_F(SoundManagerTest, OnePickUpSoundPerWindowAndBumpsKeepTheirPitch) {
    RunFrames(1);
    for (int i = 0; i < 10; ++i) sm->OnTakingPuck(false, 3);
    ASSERT_EQ(def->playCount(), 1);
    EXPECT_EQ(def->lastClip(), "GetPuck");
    EXPECT_NEAR(def->plays.back().pitch, 0.43f, 1e-6);
    RunFrames(1);  // 0.017 s: the latch still holds
    sm->OnTakingPuck(true, 3);
    EXPECT_EQ(def->playCount(), 1);
    // Two frames, about 0.033 s, have now passed since the first sound, and the latch is open.
    RunFrames(1);
    sm->OnTakingPuck(true, 3);
    EXPECT_EQ(def->playCount(), 2);
    EXPECT_EQ(def->lastClip(), "SingleCoin");

    // No frame has passed since the last pick-up sound, yet this one plays at once: removing a
    // puck doesn't wait for the pick-up latch.
    sm->OnRemovePuck(10);
    EXPECT_EQ(def->lastClip(), "RemovePuck");
    EXPECT_NEAR(def->plays.back().pitch, 1.0f, 1e-6);
    sm->OnBumper();
    EXPECT_EQ(bumps->lastClip(), "Bumper");
    EXPECT_FLOAT_EQ(bumps->plays.back().pitch, 0.9f);
}

// The first SoundManager stays the shared instance. The later one takes its whole object along,
// which is gone after one frame, so anything else placed on that object would go too.
TEST_F(SoundManagerTest, SecondCopyRemovesItself) {
    SceneObject* other = world().CreateObject("Other");
    other->AddComponent<SoundManager>();
    RunFrames(1);
    EXPECT_EQ(SoundManager::instance.get(), sm);
    EXPECT_EQ(world().Find("Other"), nullptr);
}

class SettingsTest : public AppRun {
protected:
    // The labels are set right after the component is added, and the stored values are applied to
    // them during the next frame. A test can therefore still change fields or label texts before
    // it calls RunFrames.
    SettingsInitializer* MakeInitializer() {
        SceneObject* o = world().CreateObject("Settings");
        auto* s = o->AddComponent<SettingsInitializer>();
        s->soundOnOffText = world().CreateObject("SoundLabel")->AddComponent<Text>();
        s->vibrationOnOffText = world().CreateObject("VibrationLabel")->AddComponent<Text>();
        return s;
    }
};

TEST_F(SettingsTest, FirstStartWritesTheDefaultsAndAppliesThem) {
    // Neither on nor off, so the 1.0 expected below can only come from the default being applied.
    AudioListener::volume = 0.5f;
    SettingsInitializer* s = MakeInitializer();
    RunFrames(1);
    EXPECT_EQ(Settings::GetString("sound"), "soundOn");
    EXPECT_EQ(Settings::GetString("vibrations"), "vibrationsOff");
    EXPECT_EQ(AudioListener::volume.value, 1.0f);
    EXPECT_FALSE(Services::haptics().enabled());
    EXPECT_EQ(s->soundOnOffText->text, "Sound On");
    EXPECT_EQ(s->vibrationOnOffText->text, "Vibration Off");

    // Each switch takes effect at once, with no frame in between, and moves four things together:
    // the stored string, the volume or the haptics switch, and the label.
    s->TurnSound();
    s->TurnVibration();
    EXPECT_EQ(Settings::GetString("sound"), "soundOff");
    EXPECT_EQ(Settings::GetString("vibrations"), "vibrationsOn");
    EXPECT_EQ(AudioListener::volume.value, 0.0f);
    EXPECT_TRUE(Services::haptics().enabled());
    EXPECT_EQ(s->soundOnOffText->text, "Sound Off");
    EXPECT_EQ(s->vibrationOnOffText->text, "Vibration On");
}

// Stored strings from an earlier start win over the defaults. A string that is neither of the two
// known ones is skipped, not treated as off.
TEST_F(SettingsTest, StoredAndUnknownValues) {
    struct Case {
        const char *sound, *vibrations;
        float volume;
        bool haptics;
        const char *soundLabel, *vibrationLabel;
    } cases[] = {
        {"soundOff", "vibrationsOn", 0, true, "Sound Off", "Vibration On"},
        // Unknown values leave volume, switch and labels as they were.
        {"loud", "buzz", 0.5f, true, "-", "-"},
    };
    for (const Case& c : cases) {
        // Every row gets a new data directory and a reset world, so the strings stored by one row
        // can't reach the next.
        SetUp();
        AudioListener::volume = 0.5f;
        Settings::SetString("sound", c.sound);
        Settings::SetString("vibrations", c.vibrations);
        // The haptics switch starts on, which is what the row with the unknown string must still
        // find afterwards.
        Services::haptics().SetEnabled(true);
        SettingsInitializer* s = MakeInitializer();
        // Placeholders that match no real label, so an untouched label can be told from a written
        // one.
        s->soundOnOffText->text = "-";
        s->vibrationOnOffText->text = "-";
        RunFrames(1);
        EXPECT_EQ(AudioListener::volume.value, c.volume) << c.sound;
        EXPECT_EQ(Services::haptics().enabled(), c.haptics) << c.sound;
        EXPECT_EQ(s->soundOnOffText->text, c.soundLabel) << c.sound;
        EXPECT_EQ(s->vibrationOnOffText->text, c.vibrationLabel) << c.sound;
        // The start must not write a default over a stored value, even one it doesn't know.
        EXPECT_EQ(Settings::GetString("sound"), c.sound);
        TearDown();
    }
}

// The toggle flips its own field and stores the result: from false it goes to on, so the stored
// string becomes soundOn and the volume 1.
TEST_F(SettingsTest, OwnToggleStartsFromItsSceneValueAndForcedVolumeWins) {
    Settings::SetString("sound", "soundOff");
    SoundOnOff* t = world().CreateObject("Toggle")->AddComponent<SoundOnOff>();
    t->soundOnBool = false;
    t->TurnSound();
    EXPECT_EQ(Settings::GetString("sound"), "soundOn");
    EXPECT_EQ(AudioListener::volume.value, 1.0f);

    SettingsInitializer* s = MakeInitializer();
    // The stored string now says on, but with this flag set the volume follows soundOnOffPlayable
    // instead, so the result is silence.
    s->PlayableActivateSoundControl = true;
    s->soundOnOffPlayable = false;
    RunFrames(1);
    EXPECT_EQ(AudioListener::volume.value, 0.0f);
}

// The settings screen and the swipe input exclude each other: opening shows the canvas and hides
// the swipe object, leaving does the reverse. The second half covers the privacy button and the
// calls behind the privacy controls.
TEST_F(SettingsTest, SettingsScreenAndPrivacyButtons) {
    SceneObject* canvas = world().CreateObject("SettingsCanvas");
    SceneObject* swipe = world().CreateObject("DirectionsSwipe");
    canvas->SetActive(false);
    SettingsState* settings = nullptr;
    {
        World::BuildScope build;  // the controller registers its states when it wakes
        settings = world().CreateObject("SettingsState")->AddComponent<SettingsState>();
        settings->settingsCanvas = canvas;
        settings->directionsSwipe = swipe;
        world().CreateObject("States")->AddComponent<GameStateController>()->states = {settings};
    }
    // Leaving once by hand sets a known starting point, with the canvas hidden and the swipe input
    // shown, so the checks after OpenSettings see a real change.
    settings->Exit(nullptr);
    world().CreateObject("Button")->AddComponent<SettingsButton>()->OpenSettings();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(swipe->activeSelf());
    settings->Exit(nullptr);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(swipe->activeSelf());

    SceneObject* button = world().CreateObject("DataSettings");
    auto* app = world().CreateObject("App")->AddComponent<AppSettings>();
    app->dataSettingsButton = button;
    Services::sim().config.trackingRequired = false;
    RunFrames(1);
    EXPECT_FALSE(button->activeSelf());
    // The requirement changes while the app runs, and the button follows within a frame. Reading
    // it only once at the start would leave the button hidden.
    Services::sim().config.trackingRequired = true;
    RunFrames(1);
    EXPECT_TRUE(button->activeSelf());
    app->DateSettingsClickHandler();
    app->OpenPrivacySettings();
    world().CreateObject("Privacy")->AddComponent<PrivacyPolicy>()->ClickPrivacy();
    world().CreateObject("Link")->AddComponent<PrivacyComplianceButton>()->OpenPrivacyPolicyLink();
    // The totals cover the four calls above: one tracking request, two privacy screens and one
    // opened link.
    EXPECT_EQ(Services::sim().sdk.trackingRequests, 1);
    EXPECT_EQ(Services::sim().sdk.privacyScreens, 2);
    EXPECT_EQ(Services::sim().sdk.openedUrls.size(), 1u);
}

}  // namespace
