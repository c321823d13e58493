#pragma once
// Autoplay: `slidestack --headless --autoplay N` plays N levels through the game's own road: the
// loading cover, the play button, the swipes the level checker finds, the victory screen and its
// tap, the reload into the next level. One line per level; exit status 0 only if all were won.
#include <functional>
#include <optional>

struct AppOptions;

namespace autoplay {

using BootFn = std::function<void(const AppOptions&)>;

// Runs the autoplay when the command line asks for it and returns the exit status; nothing when
// it does not ask (the program goes on as usual).
std::optional<int> Main(int argc, char** argv, const BootFn& boot);

}  // namespace autoplay
