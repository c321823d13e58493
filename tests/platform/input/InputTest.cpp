/*
 * Classifies pointer movements as swipes and runs frames to see when fed keys and pointer samples
 * take effect. Events go in through InputDriver or Input::FeedPointer and stay unseen until
 * RunFrames carries out the input step, so each check depends on the frames run before it. A
 * SwipeDetector then turns the processed input into events while its object is active.
 */
#include <vector>

#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "platform/input/Input.h"
#include "platform/input/SwipeDetector.h"

namespace {

using InputStep = AppRun;

// The length of the whole movement is measured, not one axis: (-60, -70) is about 92 long and
// passes 80, while (50, 50) is about 71 and does not. Positive y is up, and equal axes count as
// vertical, so (-70, 70) gives Up.
TEST(SwipeClassify, NeedsTheMinimumDistanceAndTakesTheLargerAxis) {
    struct Case {
        glm::vec2 delta;
        SwipeDirection want;
    };
    const Case cases[] = {
        {{0, 79}, SwipeDirection::None},   {{0, 80}, SwipeDirection::Up},      {{0, -200}, SwipeDirection::Down},
        {{-120, 0}, SwipeDirection::Left}, {{150, 0}, SwipeDirection::Right},  {{100, 90}, SwipeDirection::Right},
        {{-60, -70}, SwipeDirection::Down}, {{50, 50}, SwipeDirection::None},  {{-70, 70}, SwipeDirection::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
        EXPECT_EQ(Input::Classify(c.delta, 80), c.want);
    }
}

TEST_F(InputStep, KeysHoldForTheFrameAfterTheyAreFed) {
    InputDriver::KeyDown(Key::Left);
    EXPECT_FALSE(Input::GetKeyDown(Key::Left));  // nothing changes before the input step
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::Left));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::Left));
    InputDriver::KeyUp(Key::Left);
    InputDriver::PressKey(Key::R);  // down and up within one frame still counts as pressed
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
    EXPECT_FALSE(Input::GetKey(Key::Left));
    EXPECT_TRUE(Input::GetKeyDown(Key::R));
    EXPECT_FALSE(Input::GetKey(Key::R));
#if SLIDESTACK_DEBUG_KEYS
    InputDriver::PressKey(Key::C);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::C));
#endif
}

TEST_F(InputStep, DetectorDeliversOneSwipePerPressWhileActive) {
    SceneObject* area = world().CreateObject("directionSwipe");
    auto* d = area->AddComponent<SwipeDetector>();
    std::vector<SwipeDirection> got;
    d->onSwipe.AddListener([&](SwipeDirection s) { got.push_back(s); });
    int north = 0;
    d->onSwipeUp.AddListener([&] { ++north; });

    InputDriver::Swipe(SwipeDirection::Up);
    RunFrames(1);
    // A drag recognised mid-press: further movement in the same press gives nothing more.
    Input::FeedPointer({500, 500}, true);
    // Sixty units are not yet a swipe, so the count stays at the one from before.
    Input::FeedPointer({500, 560}, true);
    RunFrames(1);
    EXPECT_EQ(got.size(), 1u);
    // Now (-100, 60) from the press point, about 117 long and mostly to the left.
    Input::FeedPointer({400, 560}, true);
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButton());
    Input::FeedPointer({100, 560}, true);
    Input::FeedPointer({100, 560}, false);
    RunFrames(1);
    EXPECT_EQ(got, (std::vector<SwipeDirection>{SwipeDirection::Up, SwipeDirection::Left}));
    EXPECT_EQ(north, 1);

    // The area hidden is the gate: no swipes reach it.
    area->SetActive(false);
    InputDriver::Swipe(SwipeDirection::Right);
    RunFrames(1);
    EXPECT_EQ(got.size(), 2u);
    area->SetActive(true);

    // Arrow keys count only when asked.
    InputDriver::PressKey(Key::Down);
    RunFrames(1);
    EXPECT_EQ(got.size(), 2u);
    // The earlier arrow press is not saved up; a new one is needed after the switch.
    d->arrowKeys = true;
    InputDriver::PressKey(Key::Down);
    RunFrames(1);
    EXPECT_EQ(got.back(), SwipeDirection::Down);
    // Up, Left and Down. The hidden swipe and the ignored arrow press were not counted.
    EXPECT_EQ(d->swipeCount, 3);
}

}  // namespace
