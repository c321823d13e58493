#pragma once
// A swipe input area: while its object is active and the component enabled, each swipe of the
// frame's input step calls the listeners of its direction, then onSwipe. With arrowKeys set, an
// arrow key going down counts as a swipe too (off by default: the debug keyboard reads the arrows
// itself, and both would move twice).
#include "platform/core/Component.h"
#include "platform/input/Key.h"
#include "platform/ui/UiEvent.h"

class SwipeDetector : public Component {
public:
    UiEvent<> onSwipeUp, onSwipeDown, onSwipeLeft, onSwipeRight;
    UiEvent<SwipeDirection> onSwipe;
    bool arrowKeys = false;
    int swipeCount = 0;  // swipes delivered, for tests and logs

    void OnEnable() override;
    void OnDisable() override;
    void Deliver(SwipeDirection d);
};
