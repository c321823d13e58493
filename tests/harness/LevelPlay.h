#pragma once
// A level of the game scene played as a person plays it: the level checker finds the swipes, and
// each is given as the touch screen gives it.
#include <vector>

#include "content/LevelSearch.h"
#include "harness/AppRun.h"
#include "runner/Direction.h"

class LevelPlayRun : public AppRun {
protected:
    // The checker's shortest finishing swipes. The search plays in app runs of its own, so this app
    // run starts again afterwards (with a clean log).
    std::vector<Direction> Solve(int level, LevelKind kind = LevelKind::Normal);
    // The checker's best end of the level (its gather search, `states` states), as Solve.
    LevelCheck Best(int level, int states, LevelKind kind = LevelKind::Normal);
    // Each swipe once input is open, then frames until the character has stood still for 3 frames.
    void Play(const std::vector<Direction>& swipes);
};
