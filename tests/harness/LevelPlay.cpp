/*
 * Finds swipes with the level search and plays them on the live character. Solve and Best each run
 * a search, then restart the app run, so pointers taken from the world before the call must not be
 * used after it. Play then feeds the swipes one by one, letting the character settle between them.
 */
#include "harness/LevelPlay.h"

#include "harness/InputDriver.h"
#include "runner/Player.h"

std::vector<Direction> LevelPlayRun::Solve(int level, LevelKind kind) {
    LevelCheck check;
    {
        // The inner scope destroys the search before TearDown and SetUp restart this app run.
        LevelSearch search;
        search.maxSeconds = 1e9;  // bounded by states: the result must not depend on the machine's speed
        check = search.Check({kind, level, {}});
    }
    EXPECT_TRUE(check.finishable) << check.level;
    TearDown();
    SetUp();
    log.Clear();  // the search's own builds
    return check.shortest;
}

LevelCheck LevelPlayRun::Best(int level, int states, LevelKind kind) {
    LevelCheck check;
    {
        LevelSearch search;
        search.order = LevelSearch::Order::Gather;
        search.maxStates = states;
        search.maxSeconds = 1e9;
        check = search.Check({kind, level, {}});
    }
    EXPECT_TRUE(check.bestFound) << check.level;
    TearDown();
    SetUp();
    log.Clear();
    return check;
}

void LevelPlayRun::Play(const std::vector<Direction>& swipes) {
    // Looked up once for the whole list, so the same character has to last through every swipe.
    Player* player = world().FindObjectOfType<Player>();
    if (!player) {
        ADD_FAILURE() << "no character in the scene";
        return;
    }
    for (Direction d : swipes) {
        RunUntil([&] { return player->swipeAllow; }, 600);
        if (d == Direction::Zero)
            RunFrames(LevelSim::kWaitFrames);  // the checker's wait: no finger on the screen
        else
            InputDriver::Swipe(d);
        int still = 0;
        // A frame in which the character moves or input is closed sets the count back to 0, so a
        // pause of one or two frames isn't taken for the end of the move.
        RunUntil([&] { return (still = player->swipeAllow && !player->isMovingToTarget ? still + 1 : 0) >= 3; },
                 600);
    }
}
