#pragma once
// Walks the game's screens as a player reaches them: from the home screen of a seeded save, every
// button a tap reaches is tapped (at its centre, through the game's input step), breadth first, and
// each screen not seen before is checked. The run is played with the level checker's swipes, as a
// person would swipe them, so the victory road is walked too.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KnownList.h"
#include "runner/Direction.h"

// A save the walk starts from: the player's progress written by the game itself before the walk.
struct SeedSave {
    std::string name;
    int level = 1;
    int coins = 0, diamonds = 0, keys = 0;
    bool bonusLevel = false;                 // the next level is a bonus level (as after its video)
    std::vector<std::string> firstTaps;      // taps from the home screen that open the save's mode
    int menuDepth = 1;  // taps walked from the home screen (the victory road gets more)
};

const std::vector<SeedSave>& SeedSaves();

class ScreenWalk {
public:
    struct Step {
        bool play = false;  // the level played with the checker's swipes; else a tap
        std::string path;   // the object tapped
    };
    struct Options {
        bool chinese = false;
        int maxDepth = -1;  // taps walked from the home screen; < 0: the save's own
        std::string workDir;
        std::function<std::string()> topCanvas;  // the canvas of the topmost thing drawn  // temporary; the seeded save and each walk's copy live below it
    };
    // Called on each new screen once it has settled: its name, for the checks and the pictures.
    using OnScreen = std::function<void(const std::string& screen)>;
    using OnViolation = std::function<void(Violation)>;

    ScreenWalk(const SeedSave& save, Options options) : save_(save), options_(std::move(options)) {}
    // False when the save's home screen could not be reached at all.
    bool Run(const OnScreen& onScreen, const OnViolation& report);
    int screens() const { return static_cast<int>(seen_.size()); }
    int boots() const { return boots_; }

private:
    bool Seed();
    void Boot();
    bool Replay(const std::vector<Step>& steps, std::string& why);
    bool Tap(const std::string& path);
    void Play();
    void Settle(int maxFrames = 8 * 60);
    bool Live() const;
    std::string ScreenName() const;
    std::string Describe(const std::vector<Step>& steps) const;

    SeedSave save_;
    Options options_;
    std::string seedDir_;
    std::vector<Direction> swipes_;
    bool solved_ = false;
    std::set<std::string> seen_;
    int boots_ = 0;
};
