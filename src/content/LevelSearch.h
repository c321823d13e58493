#pragma once
// LevelSearch: searches swipe sequences with the runner's own simulation. Each sequence is played
// from a freshly built level, or on from the level as the sequence before left it when it goes on
// from there, or, where the heap can be kept, from the level put back as its sequence left it; sequences that end in a state already seen (the character's cell, the stack and the
// collected pucks) are dropped.
//  - breadth-first: sequences by length, so the first win is a shortest one; it goes on for a
//    perfect end until one is found, no new state is left, or the state limit is reached;
// On a level whose pieces move or fire with time, a wait of half a second is a move like a swipe.
//  - progress: the sequences that took the character furthest along the level first; it stops at
//    the first win. Much faster on long levels, and its sequences are short but not always shortest.
//  - gather: the sequences that took the most of the level's pucks first, then the furthest along;
//    it goes on after a win, up to the state limit or a perfect end, for the best paid end: the
//    play of a player who sweeps the level before going on.
#include <cstddef>
#include <string>
#include <vector>

#include "content/LevelSim.h"

struct LevelCheck {
    bool built = false;
    bool finishable = false;  // won, and within the timer on a time-attack level
    bool perfect = false;
    bool exhausted = false;  // every reachable state was seen (false: the node limit stopped it)
    bool outOfTime = false;  // the time limit stopped it
    std::vector<Direction> shortest;      // the shortest sequence that wins
    std::vector<Direction> perfectPath;   // the shortest that wins with a perfect end
    std::vector<Direction> furthest;      // the sequence that took the character furthest along
    std::vector<Direction> lost;          // the first sequence met that lost the run (a fall)
    // The best end met: a perfect end first, then the most coins, then the most holes filled.
    bool bestFound = false;
    bool bestPerfect = false;
    LevelSim::FinalLine best;
    std::vector<Direction> bestPath;
    float furthestZ = 0;
    std::string unpaidBridge;  // at the furthest state: the first bridge not yet paid in full
    // A level that is not finished with its hazards but is with them stopped: the first hazard that
    // hit the character on the way to the furthest state ("rolling block in Pattern_Hard_3 at x 2
    // z 41, 4.3 s, 12 pucks"), or "hazards" when none hit it there.
    std::string hazard;
    std::vector<std::string> furthestHits;
    float seconds = 0;  // game time the shortest sequence takes
    float timer = 0;    // the time-attack timer (0: none)
    int states = 0;
    int plays = 0;
    std::string level;  // what was built
};

class LevelSearch {
public:
    enum class Order { BreadthFirst, Progress, Gather };
    Order order = Order::Progress;
    int maxStates = 400;
    // Wall-clock seconds one level's search may take; past it the search stops, not settled.
    double maxSeconds = 60;
    // Progress order: go on after the first win, for a perfect end, up to the state limit.
    bool seekPerfect = false;
    // Gather order: the wins it plays before it stops short of a perfect end (0: no limit).
    int maxWins = 0;
    // Where the program's heap can be kept (LevelSim::CanKeep), the level is put back to the state
    // each move is tried from instead of built and played again; false builds it again every time.
    bool keepLevels = true;

    LevelCheck Check(const LevelSpec& spec);
    // "NNEW-..." for a sequence ('-' a wait).
    static std::string Text(const std::vector<Direction>& swipes);
    static bool Parse(const std::string& text, std::vector<Direction>& out);

private:
    LevelCheck Search(const LevelSpec& spec);
    // Levels kept at once: the last sequences tried, to go on from. Each is a copy of the level's
    // heap (a few MB, more in a debug build), so the bytes they may take together bound them too:
    // the checker stays within a phone-sized memory whatever the build.
    static constexpr int kKept = 32;
    static constexpr std::size_t kKeptBytes = 24u << 20;
    LevelSim sim_;
};
