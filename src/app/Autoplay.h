#pragma once
// Autoplay: `slidestack --headless --autoplay N [--accept-offers]` plays N levels through the game's
// own road: the loading cover, the play button, the swipes the level checker finds, the victory
// screen and every screen the road shows after it (see AutoplayRoad.h), the reload into the next
// level. A player who declines says no to every offer; with --accept-offers the player watches each
// offered video once and takes its reward (a bonus level taken is played too, beside the N).
//
// The run plays in a temporary data directory of its own (in memory where it can), holding a copy
// of --data-dir when one is given, so no save outside it is ever rewritten; a damaged save in the
// copy is started from defaults as the game does, and the game's error says so. One line per level,
// then the totals and what the player save holds at the end; exit status 0 only if all N were won.
#include <functional>
#include <optional>

struct AppOptions;

namespace autoplay {

using BootFn = std::function<void(const AppOptions&)>;

// Runs the autoplay when the command line asks for it and returns the exit status; nothing when
// it does not ask (the program goes on as usual).
std::optional<int> Main(int argc, char** argv, const BootFn& boot);

}  // namespace autoplay
