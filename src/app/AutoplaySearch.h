#pragma once
// The level checker's search for the autoplay, run in a child process: the search plays the level
// in app runs of its own (each one resets the world), and the game's run here must go on as it
// stands, with the scene, the statics and the popups of its road untouched.
#include <optional>
#include <string>
#include <vector>

#include "content/LevelSearch.h"

namespace autoplay {

struct Found {
    bool finishable = false;
    bool perfect = false;           // the swipes end the run perfectly
    std::vector<Direction> swipes;  // the finishing swipes the search found
};

// Searches the level in a child process; nothing (with `error` set) when the child fails. With
// `seekPerfect` the swipes are the shortest perfect end found, else the shortest finish.
std::optional<Found> SearchApart(const LevelSpec& spec, bool seekPerfect, std::string& error);

}  // namespace autoplay
