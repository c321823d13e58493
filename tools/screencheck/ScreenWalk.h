#pragma once
// Walks the game's screens as a player reaches them: from the home screen of a seeded save, every
// button a tap reaches is tapped (at its centre, through the game's input step), breadth first, and
// each screen not seen before is checked. The run is played with the level checker's swipes, as a
// person would swipe them: won (and won perfectly on an animal level, for the cage's rescue) and lost
// by a fall, so the run's end is walked too: the extra-pucks offer, the victory road, the defeat
// screen and its revive. The taps make a graph of screens, on which a screen that leads nowhere
// (unreachable, dead-end, no-way-out) is found. On the zoo map the character is swiped as a player
// swipes it, to every stop it can reach, and each popup its triggers open is checked and walked on.
// The cells of a grid are tapped once per look (owned, for coins, for a video, locked ...), so each
// kind of buy window is opened; a spot that takes taps but shows nothing (the developer menu's, in
// debug builds) is tapped on until something opens.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KnownList.h"
#include "runner/Direction.h"
#include "zoo/AnimalVariationSerializable.h"
#include "zoo/ZooExtentionData.h"

// A tap from the home screen on the way to a save's mode, repeated as often as the spot needs; or
// (no path) a wait of game seconds, after which the device's clock is moved on by clockOn seconds,
// as a player who comes back later finds the game.
struct FirstTap {
    FirstTap(const char* p, int n = 1) : path(p), times(n) {}
    static FirstTap Wait(float seconds, double clockOn = 0) {
        FirstTap w("");
        w.wait = seconds;
        w.clockOn = clockOn;
        return w;
    }
    std::string path;
    int times = 1;
    float wait = 0;
    double clockOn = 0;
};

// A save the walk starts from: the player's progress written by the game itself before the walk.
struct SeedSave {
    std::string name;
    int level = 1;
    int coins = 0, diamonds = 0, keys = 0;
    bool bonusLevel = false;                 // the next level is a bonus level (as after its video)
    std::vector<FirstTap> firstTaps;         // taps from the home screen that open the save's mode
    // Screens opened from the home screen (the run's end gets its own); 0: only the run is walked.
    int menuDepth = 1;
    // The zoo as the save finds it: the pieces bought, the habitats' records, the animals waiting
    // on the central island (none: a zoo not yet started).
    std::vector<int32_t> zooPieces = {};
    std::vector<ZooExtentionData> habitats = {};
    std::vector<AnimalVariationSerializable> waiting = {};
    // The run is also played for a perfect end (on an animal level: the cage's rescue).
    bool perfectEnd = false;
    // The run is played from the home screen (a save walked for a popup its first taps open: not).
    bool playRun = true;
};

const std::vector<SeedSave>& SeedSaves();

class ScreenWalk {
public:
    struct Step {
        enum class Kind { Tap, Play, Fall, PlayPerfect, Swipe };
        Kind kind = Kind::Tap;
        std::string path;  // the object tapped
        Direction swipe = Direction::Zero;  // the character's swipe on the zoo map
        int times = 1;  // taps in a row (a hidden spot counts them)
    };
    struct Options {
        bool chinese = false;
        int maxDepth = -1;  // screens opened from the home screen; < 0: the save's own
        std::string workDir;  // temporary; the seeded save and each walk's copy live below it
        std::function<std::string()> topCanvas;  // the canvas of the topmost thing drawn
    };
    // Called on each new screen once it has settled: its name, for the checks and the pictures.
    using OnScreen = std::function<void(const std::string& screen)>;
    using OnViolation = std::function<void(Violation)>;

    ScreenWalk(const SeedSave& save, Options options) : save_(save), options_(std::move(options)) {}
    // False when the save's home screen could not be reached at all.
    bool Run(const OnScreen& onScreen, const OnViolation& report);
    int screens() const { return static_cast<int>(nodes_.size()); }
    int boots() const { return boots_; }

private:
    // A screen met on the walk: how it was reached, and the taps that lead on from it.
    struct Node {
        std::vector<Step> path;
        std::string name, signature;
        std::vector<std::string> buttons;
        std::vector<std::string> groups;  // per button: buttons of one group lead alike, one is tapped
        bool home = false;      // the home screen (also the next level's): where every way leads back to
        bool run = false;       // the run, which goes on by swipes
        bool played = false;    // reached after the run was played
        int depth = 0;          // screens opened on the way here (popups within a screen not counted)
        int zooTaps = -1;       // a popup of the zoo map opened by a swipe: taps since it opened
        bool expanded = false;  // its ways on were tried
        bool leadsOn = false;   // a tap leads on from it (where its ways are not all walked)
        std::set<int> next;     // the screens its taps lead to
    };

    bool Seed();
    void Boot();
    bool Replay(const std::vector<Step>& steps, std::string& why);
    bool Apply(const Step& step, std::string& why);
    bool Tap(const std::string& path, int times = 1);
    // Taps a spot that shows nothing again, quickly, until the screen changes (at most `more` taps):
    // the number of taps made, 0 when it is not such a spot.
    int TapHidden(const std::string& path, int more);
    void Slide(Direction d, bool settle = true);
    void WalkZoo(int zoo, const OnScreen& onScreen, const OnViolation& report);
    void Play(const std::vector<Direction>& swipes);
    void Settle(int maxFrames = 8 * 60);
    // On a screen with nothing to tap: waits for the way on while the screen still changes; false
    // when it stalls (or outlasts any sequence) with nothing to tap.
    bool AwaitWayOn();
    bool Live() const;
    bool HandedToTheRun() const;
    std::string ScreenName() const;
    std::string Describe(const std::vector<Step>& steps) const;
    void SearchLevel();
    int Arrive(const std::vector<Step>& path, const OnScreen& onScreen);
    std::vector<std::vector<Step>> Children(const Node& node) const;

    SeedSave save_;
    Options options_;
    std::string seedDir_;
    std::vector<Direction> swipes_, perfect_, fall_;
    std::vector<Node> nodes_;
    std::map<std::string, int> bySignature_;
    int boots_ = 0;
    bool zooWalked_ = false;
    std::set<std::string> zooButtons_;  // the zoo map's own buttons
};
