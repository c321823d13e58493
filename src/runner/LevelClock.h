#pragma once
// The level's clock for what moves or fires by itself (sliding props, the cannons' cadence,
// rolling blocks and runaway keys): held from the level's build until the character's first swipe,
// so a level left waiting under the home screen is met as it was built, and a planned run meets
// each piece at the time it was planned for. Outside a level it is never held.
#include "platform/core/Event.h"

class LevelClock {
public:
    static bool held() { return held_; }
    static void Hold();
    // Lets the clock run; OnRelease is raised once, at the release.
    static void Release();
    static inline Event<> OnRelease;
    static void Reset() { held_ = false; }

private:
    static inline bool held_ = false;
};
