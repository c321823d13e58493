// Script lines: what good lines mean, which bad lines are refused with their number, and steps
// run against a live frame.
#include <gtest/gtest.h>

#include "app/script/Script.h"
#include "harness/AppRun.h"
#include "ads/TimerLastTouch.h"
#include "content/Content.h"
#include "flow/PlayerData.h"
#include "harness/ServiceDriver.h"
#include "platform/core/Application.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "retention/TimerTreasure.h"
#include "platform/input/Input.h"
#include "platform/services/ServiceSim.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

TEST(ScriptParse, GoodLines) {
    ScriptError err;
    const auto steps = ParseScript("# a comment\n"
                                   "\n"
                                   "0.5 swipe left\n"
                                   "  1 key r  \r\n"
                                   "1.5 tap Canvas/Shop Panel/Buy Button\n"
                                   "2 tap 540 960.5\n"
                                   "2 ad reward\n"
                                   "3.25 purchase cancel\n"
                                   "4 restore fail\n"
                                   "4 sdk ready\n"
                                   "9 wait\n"
                                   "9 focus lost\n"
                                   "9 pause on\n"
                                   "9 pause off\n"
                                   "9 focus gained",
                                   err);
    ASSERT_TRUE(steps) << err.text();
    // An assertion that ends the test, because the checks below index up to s[12] and would read
    // past the end of a shorter list.
    ASSERT_EQ(steps->size(), 13u);
    const auto& s = *steps;
    EXPECT_EQ(s[0].kind, ScriptStep::Kind::Swipe);
    EXPECT_EQ(s[0].direction, SwipeDirection::Left);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, ScriptStep::Kind::Key);
    EXPECT_EQ(s[1].key, Key::R);
    EXPECT_EQ(s[2].kind, ScriptStep::Kind::TapPath);
    EXPECT_EQ(s[2].path, "Canvas/Shop Panel/Buy Button");  // names may hold spaces
    EXPECT_EQ(s[3].kind, ScriptStep::Kind::TapPoint);
    EXPECT_EQ(s[3].point, glm::vec2(540, 960.5f));
    EXPECT_EQ(s[4].kind, ScriptStep::Kind::AdReward);
    EXPECT_EQ(s[5].kind, ScriptStep::Kind::PurchaseCancel);
    EXPECT_DOUBLE_EQ(s[5].time, 3.25);
    EXPECT_EQ(s[6].kind, ScriptStep::Kind::RestoreFail);
    EXPECT_EQ(s[7].kind, ScriptStep::Kind::SdkReady);
    EXPECT_EQ(s[8].kind, ScriptStep::Kind::Wait);
    EXPECT_EQ(s[8].line, 11);
    EXPECT_EQ(s[9].kind, ScriptStep::Kind::FocusLost);
    EXPECT_EQ(s[10].kind, ScriptStep::Kind::PauseOn);
    EXPECT_EQ(s[11].kind, ScriptStep::Kind::PauseOff);
    EXPECT_EQ(s[12].kind, ScriptStep::Kind::FocusGained);
    EXPECT_EQ(s[12].line, 15);
}

// Each script holds one fault, and parsing has to fail with the line it stands on and a message
// containing the given fragment. Only the fragment is matched, so the wording around it may
// change.
TEST(ScriptParse, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"soon swipe left", 1, "not a time"},
        {"-1 swipe left", 1, "negative"},
        {"nan swipe left", 1, "not a time"},
        {"1e999 swipe left", 1, "not a time"},
        {"1.0", 1, "needs a verb"},
        {"1 swipe", 1, "needs a direction"},
        {"1 swipe sideways", 1, "not a direction"},
        {"1 swipe left twice", 1, "unexpected"},
        {"1 key f13", 1, "not a key"},
        {"1 tap", 1, "needs an object path"},
        {"1 ad open", 1, "not an answer of ad"},
        {"1 purchase", 1, "not an answer of purchase"},
        {"1 wait a bit", 1, "unexpected"},
        {"0 wait\n1 focus away", 2, "not an answer of focus"},
        {"0 wait\n1 pause", 2, "not an answer of pause"},
        {"0 wait\n1 pause on now", 2, "unexpected 'now'"},
        {"1 jump", 1, "unknown step"},
        {"# fine\n2 wait\n1 wait", 3, "goes back"},
    };
    for (const Case& c : cases) {
        ScriptError err;
        EXPECT_FALSE(ParseScript(c.text, err)) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text;
        EXPECT_NE(err.message.find(c.says), std::string::npos) << c.text << " -> " << err.message;
    }
}

// Line zero belongs to no script line, since those count from 1, so it marks a failure of the file
// itself.
TEST(ScriptParse, UnreadableFileIsLineZero) {
    ScriptError err;
    EXPECT_FALSE(LoadScript("/nonexistent/slidestack.script", err));
    EXPECT_EQ(err.line, 0);
}

class ScriptRun : public AppRun {
protected:
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. A script that
    // fails to parse marks the test as failed and gives an empty list, so the null result is never
    // dereferenced.
    std::vector<ScriptStep> Parse(const char* text) {
        ScriptError err;
        auto s = ParseScript(text, err);
        EXPECT_TRUE(s) << err.text();
        return s ? *s : std::vector<ScriptStep>{};
    }
    std::vector<glm::vec2> taps;
    // The callback only records the point and presses nothing, so a test sees where a tap would
    // land without a button reacting. It writes to this fixture, so a runner must not outlive the
    // test.
    ScriptRunner::TapFn recordTaps() {
        return [this](const glm::vec2& p) { taps.push_back(p); };
    }
};

TEST_F(ScriptRun, StepsRunWhenTheirTimeComes) {
    ScriptRunner r(Parse("0.5 swipe up\n1.0 wait"), recordTaps());
    ScriptError err;
    // Nothing is due at 0.49, and that counts as success: false is kept for a step that failed.
    // The frame that follows shows that no swipe was queued early.
    ASSERT_TRUE(r.RunDue(0.49, err));
    RunFrames(1);
    EXPECT_EQ(Input::swipe(), SwipeDirection::None);
    // A step is due at exactly its own time. The wait at 1.0 is still ahead, so the runner isn't
    // finished, and the swipe is read after a frame has run.
    ASSERT_TRUE(r.RunDue(0.5, err));
    EXPECT_FALSE(r.finished());
    RunFrames(1);
    EXPECT_EQ(Input::swipe(), SwipeDirection::Up);
    ASSERT_TRUE(r.RunDue(1.0, err));
    EXPECT_TRUE(r.finished());
}

TEST_F(ScriptRun, TapByPathHitsTheMiddleOfTheObjectAsAFingerWould) {
    SceneObject* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    auto button = [&](const char* name, glm::vec2 at) {
        SceneObject* o = world().CreateObject(name, &canvas->transform);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = {300, 100};
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    };
    button("Play", {100, -200});
    button("Shop", {-300, 0});
    // Cover spans 300 by 100 around (-250, 20), that is x from -400 to -100 and y from -30 to 70,
    // so Shop's middle at (-300, 0) lies under it.
    button("Cover", {-250, 20});  // later in the canvas: on top of the shop's middle
    button("Off", {300, 300})->interactable = false;

    ScriptRunner r(Parse("0 tap Canvas/Play\n1 tap Canvas/Missing"), recordTaps());
    ScriptError err;
    ASSERT_TRUE(r.RunDue(0, err)) << err.text();
    ASSERT_EQ(taps.size(), 1u);
    // The canvas middle (540, 960) plus the button's offset (100, -200) gives (640, 760).
    EXPECT_EQ(taps[0], glm::vec2(640, 760));
    EXPECT_FALSE(r.RunDue(1, err));
    EXPECT_EQ(err.line, 2);
    EXPECT_NE(err.message.find("Canvas/Missing"), std::string::npos);
    // A covered or switched-off button stops the run, naming what would take the tap.
    for (const auto& [script, says] : {std::pair{"0 wait\n1 tap Canvas/Shop", "taken by \"Canvas/Cover\""},
                                       std::pair{"0 wait\n1 tap Canvas/Off", "not interactable"}}) {
        ScriptRunner one(Parse(script), recordTaps());
        EXPECT_FALSE(one.RunDue(1, err)) << script;
        EXPECT_EQ(err.line, 2);
        EXPECT_NE(err.message.find(says), std::string::npos) << err.message;
    }
    // Still the one tap on Play: the missing, covered and switched-off targets were refused before
    // the tap callback was called.
    EXPECT_EQ(taps.size(), 1u);
}

// The same script line is run twice: it fails while no ad is showing and succeeds once an
// interstitial is up, so an answer step can't pass unnoticed when the game never asked.
TEST_F(ScriptRun, AnswersFailWhenNothingWaits) {
    ServiceDriver services;
    services.HoldAds();
    ScriptRunner r(Parse("0 ad close"), recordTaps());
    ScriptError err;
    EXPECT_FALSE(r.RunDue(0, err));
    EXPECT_EQ(err.line, 1);

    bool closed = false;
    AdMediation::interstitial.closed.Add([&] { closed = true; });
    services.MakeInterstitialAvailable();
    Services::ads().ShowInterstitial();
    ScriptRunner again(Parse("0 ad close"), recordTaps());
    ASSERT_TRUE(again.RunDue(0, err)) << err.text();
    RunFrames(1);
    EXPECT_TRUE(closed);
}

// Away from the game: the idle timer stops while the window has lost the focus (time away is no idle
// time) and starts a new period on its return; minimising stores the chest's countdown start, and the
// return reads it back, a stamp from the future restarting the countdown from now.
TEST_F(ScriptRun, FocusAndPauseStepsReachTheTimersOfTheGameScene) {
    // The save has to be in place before the scene loads, and the timers' instances are fetched
    // only after the loading cover has gone.
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(PlayerData::NewFile()));
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    TimerLastTouch& idle = *TimerLastTouch::instance;
    TimerTreasure& chest = *TimerTreasure::instance;
    // Started by hand so that the timer is known to run; otherwise finding it off after the focus
    // loss would prove nothing.
    idle.ResetAndRestartLastTouchTimer();
    ASSERT_TRUE(idle.timerTouchIsOn);

    // A value no countdown would store, so the later match with the chest's own start shows that
    // the pause step overwrote it.
    Settings::SetString(TimerTreasure::kLastTreasureTime, "stale");
    ScriptRunner r(Parse("0 focus lost\n0 pause on\n1 pause off\n2 focus gained"), recordTaps());
    ScriptError err;
    ASSERT_TRUE(r.RunDue(0, err)) << err.text();
    EXPECT_FALSE(Application::hasFocus());
    EXPECT_TRUE(Application::isPaused());
    EXPECT_FALSE(idle.timerTouchIsOn);
    EXPECT_EQ(Settings::GetString(TimerTreasure::kLastTreasureTime), std::to_string(chest.lastSwipeClick));

    Clock::Advance(3600);
    RunFrames(2);
    // Runs the pause-off step alone. The focus step at 2 stays pending, which lets the test plant
    // a future stamp between the two.
    ASSERT_TRUE(r.RunDue(1, err)) << err.text();
    EXPECT_FALSE(r.finished());
    const uint64_t future = static_cast<uint64_t>(Clock::NowTicks()) + 36'000'000'000ull;
    Settings::SetString(TimerTreasure::kLastTreasureTime, std::to_string(future));
    ASSERT_TRUE(r.RunDue(2, err)) << err.text();
    EXPECT_TRUE(r.finished());
    EXPECT_TRUE(Application::hasFocus());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(idle.timerTouchIsOn);
    // The exact match relies on the clock standing still since the step ran, so no frame or clock
    // advance may come between them.
    EXPECT_EQ(idle.lastSwipeClick, static_cast<uint64_t>(Clock::NowTicks()));
    EXPECT_EQ(chest.lastSwipeClick, static_cast<uint64_t>(Clock::NowTicks()));
}
