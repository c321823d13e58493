#pragma once
// Keyboard and pointer state of the current frame. The front end (or the test harness) feeds raw
// events at any time; the frame's input step applies them in order and derives this frame's key
// presses, the pointer state, and at most one swipe and one tap.
//
// Pointer positions are in canvas units (1080 x 1920, origin bottom-left). A swipe is recognised
// while the pointer is held, as soon as it has moved swipeMinDistance from where it went down, in
// the direction of the larger axis; one press gives at most one swipe. A press released without a
// swipe is a tap at the point it went down.
#include <glm/glm.hpp>

#include "platform/input/Key.h"

class Input {
public:
    static inline float swipeMinDistance = 80;

    // Raw events, applied at the next input step.
    static void FeedKey(Key key, bool down);
    static void FeedPointer(const glm::vec2& position, bool down);
    // A finger put down at `from`, dragged to `to` and lifted: what one swipe gives.
    static void FeedDrag(const glm::vec2& from, const glm::vec2& to);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    static glm::vec2 mousePosition();
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);

    static SwipeDirection swipe();
    static bool TapThisFrame();
    static glm::vec2 TapPosition();

    // The direction of a drag by delta, or None below the minimum distance.
    static SwipeDirection Classify(const glm::vec2& delta, float minDistance);

    // Hooks the input step into the frame (once per process).
    static void Install();
    // Applies the queued raw events as one input step (the frame hook calls it).
    static void Step();
};
