#pragma once
// The level checker's searches for the autoplay, each run in a child process: the search plays the
// level in app runs of its own (each one resets the world), and the game's run here must go on as
// it stands, with the scene, the statics and the popups of its road untouched. The child starts
// the program afresh in its search mode, whose objects live in the snapshot heap as the level
// checker's do (a level put back for each move instead of built again); where that cannot start,
// the forked copy searches itself. A search may be
// started ahead, for the level the road will most likely build next, so that it runs beside the
// game's own frames.
#include <map>
#include <optional>
#include <string>
#include <tuple>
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

class Searches {
public:
    Searches() = default;
    Searches(const Searches&) = delete;
    Searches& operator=(const Searches&) = delete;
    ~Searches();  // searches still under way are stopped

    // Starts the search in the background unless it was done or started already. With
    // `seekPerfect` the swipes are the shortest perfect end found, else the shortest finish.
    void Start(const LevelSpec& spec, bool seekPerfect);
    // The search's answer, waiting for it (started first when it was not); nothing, with `error`
    // set, when the child failed.
    std::optional<Found> Get(const LevelSpec& spec, bool seekPerfect, std::string& error);

private:
    using Key = std::tuple<LevelKind, int, bool>;
    struct Child {
        int pid = -1;
        int fd = -1;
    };
    std::map<Key, Child> running_;
    std::map<Key, Found> done_;
};

}  // namespace autoplay
