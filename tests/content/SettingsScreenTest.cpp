// The settings screen as a player meets it: opened from the home screen, its toggles change the
// stored values, the volume and the haptics switch, and the next scene load applies them again.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "flow/GameStateController.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Drives the settings screen by taps on the loaded game scene and reads the outcome from its
// captions, the stored settings, the audio volume and the services. A test calls Load first, since
// the other helpers look objects up in the scene it brings in.
class SettingsScreen : public AppRun {
protected:
    // The edition is set before the scenes are registered and loaded, and the wait ends once the
    // lag cover is gone from the scene.
    void Load(bool chinese = false) {
        content::SetChineseEdition(chinese);
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    }
    ::testing::AssertionResult Tap(const char* path) {
        // A missing object becomes a failure naming its path, so a null is never dereferenced; a
        // found one is tapped at the centre of its canvas rectangle.
        SceneObject* o = world().Find(path);
        if (!o) return ::testing::AssertionFailure() << path << " is not shown";
        return TapAt(o->GetComponent<RectTransform>()->CanvasRect().center());
    }
    // "SoundButton" reads the text at CanvasSettings/SoundButton/Text; a missing object gives "",
    // which fails the comparison instead of crashing.
    std::string Caption(const char* button) {
        SceneObject* o = world().Find((std::string("CanvasSettings/") + button + "/Text").c_str());
        return o ? o->GetComponent<Text>()->text : "";
    }
    // With no controller or no state on it the name is "", which matches neither "Settings" nor
    // "Menu".
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    ServiceDriver services;
};

// The two toggles start opposite, so one pass covers both directions: sound goes from on to off
// while vibration goes from off to on.
TEST_F(SettingsScreen, TheTogglesStoreAndApplyTheirSettingsAndTheNextLoadAppliesThemAgain) {
    Load();
    // A first start: sound on, vibration off.
    EXPECT_EQ(Settings::GetString("sound"), "soundOn");
    EXPECT_EQ(Settings::GetString("vibrations"), "vibrationsOff");
    EXPECT_EQ(AudioListener::volume, 1.0f);
    EXPECT_FALSE(Services::haptics().enabled());

    ASSERT_TRUE(Tap("CanvasMenu/SettingsButton"));
    RunFrames(1);
    ASSERT_EQ(top(), "Settings");
    EXPECT_EQ(Caption("SoundButton"), "Sound On");
    EXPECT_EQ(Caption("VibrationButton"), "Vibration Off");
    ASSERT_TRUE(Tap("CanvasSettings/SoundButton"));
    ASSERT_TRUE(Tap("CanvasSettings/VibrationButton"));
    EXPECT_EQ(Caption("SoundButton"), "Sound Off");
    EXPECT_EQ(Caption("VibrationButton"), "Vibration On");
    EXPECT_EQ(Settings::GetString("sound"), "soundOff");
    EXPECT_EQ(Settings::GetString("vibrations"), "vibrationsOn");
    EXPECT_EQ(AudioListener::volume, 0.0f);
    EXPECT_TRUE(Services::haptics().enabled());
    ASSERT_TRUE(Tap("CanvasSettings/PrivacyButton"));
    ASSERT_TRUE(Tap("CanvasSettings/PrivacyPolicyButton"));
    EXPECT_EQ(services.sdk().privacyScreens, 1);
    ASSERT_EQ(services.sdk().openedUrls.size(), 1u);
    ASSERT_TRUE(Tap("CanvasSettings/CloseButton"));
    RunFrames(1);
    EXPECT_EQ(top(), "Menu");

    // What a restart meets: the stored values, applied before the settings screen is ever opened.
    AudioListener::volume = 1;
    // Volume and haptics are both set against what was stored (sound off, vibration on), so the
    // checks after the load pass only if loading applies the stored values.
    Services::haptics().SetEnabled(false);
    world().Reset();
    Load();
    EXPECT_EQ(AudioListener::volume, 0.0f);
    EXPECT_TRUE(Services::haptics().enabled());
    ASSERT_TRUE(Tap("CanvasMenu/SettingsButton"));
    RunFrames(1);
    EXPECT_EQ(Caption("SoundButton"), "Sound Off");
    EXPECT_EQ(Caption("VibrationButton"), "Vibration On");
}

TEST_F(SettingsScreen, TheTogglesSpeakTheChineseEditionsWords) {
    Load(true);
    ASSERT_TRUE(Tap("CanvasMenu/SettingsButton"));
    RunFrames(1);
    EXPECT_EQ(Caption("SoundButton"), "声音：开");
    EXPECT_EQ(Caption("VibrationButton"), "振动：关");
    ASSERT_TRUE(Tap("CanvasSettings/SoundButton"));
    ASSERT_TRUE(Tap("CanvasSettings/VibrationButton"));
    EXPECT_EQ(Caption("SoundButton"), "声音：关");
    EXPECT_EQ(Caption("VibrationButton"), "振动：开");
    // The edition is set through a free function, not held by the fixture, so it is put back for
    // whatever runs next.
    content::SetChineseEdition(false);
}

}  // namespace
