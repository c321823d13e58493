#pragma once
// The level checker's searches for the autoplay, each run in a child process: the search plays the
// level in app runs of its own (each one resets the world), and the game's run here must go on as
// it stands, with the scene, the statics and the popups of its road untouched. The child starts
// the program afresh in its search mode, whose objects live in the snapshot heap as the level
// checker's do (a level put back for each move instead of built again); where that cannot start,
// the forked copy searches itself. Searches are started ahead, for the levels the road will most
// likely build next, several at once, so that they run beside the game's own frames.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/LevelSearch.h"

namespace autoplay {

// Set in a search process's environment: its operator new keeps the snapshot heap (SearchHeap.cpp).
inline constexpr const char* kSearchProcessVariable = "SLIDESTACK_SEARCH_PROCESS";
// `slidestack --level-search KIND NUMBER PERFECT`, as a search process is started: searches the
// level and writes its answer on the standard output. Nothing for any other command line.
std::optional<int> SearchMain(int argc, char** argv);

struct Found {
    bool finishable = false;
    bool perfect = false;           // the swipes end the run perfectly
    std::vector<Direction> swipes;  // the finishing swipes the search found
};

// The searches of one autoplay run. Up to kParallel child processes search at once; the others wait
// in the order they were planned. Answers are collected as the children finish (Pump), so that
// the searches for the levels ahead run while the game plays the current one.
class Searches {
public:
    static constexpr size_t kParallel = 4;

    Searches() = default;
    Searches(const Searches&) = delete;
    Searches& operator=(const Searches&) = delete;
    ~Searches();  // searches still under way are stopped

    // The levels the road will most likely need next, nearest first (with `seekPerfect` the swipes
    // are the shortest perfect end found, else the shortest finish). Searches planned before and
    // not in the list any more are dropped, or stopped when already running.
    void Plan(const std::vector<std::pair<LevelSpec, bool>>& ahead);
    // Collects the answers of the searches that finished and starts the next planned ones; never waits.
    void Pump();
    // The search's answer, waiting for it (started at once when it was not); nothing, with `error`
    // set, when the child failed.
    std::optional<Found> Get(const LevelSpec& spec, bool seekPerfect, std::string& error);

private:
    // Kind, number, perfect, and the speed and agility upgrades in thousandths (as a search process
    // is told them).
    using Key = std::tuple<LevelKind, int, bool, long, long>;
    static Key KeyOf(const LevelSpec& spec, bool seekPerfect);
    struct Child {
        int pid = -1;
        int fd = -1;
        std::string text;  // the answer as read so far
    };
    // Starts the search now; false when no process could be started.
    bool Launch(const Key& key);
    // Reads what the child has written; true once it closed its end (then it is collected).
    bool Read(Child& child, bool wait);
    void Collect(const Key& key, Child& child);

    std::vector<Key> planned_;  // not yet started, nearest first
    std::map<Key, Child> running_;
    std::map<Key, Found> done_;
    std::map<Key, std::string> failed_;
};

}  // namespace autoplay
