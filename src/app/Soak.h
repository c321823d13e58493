#pragma once
// Soak: `slidestack --headless --soak SECONDS` plays the real game scene for that many game seconds
// with random input: swipes, taps on whatever is pressable, answers to ads and purchases, and the
// level checker's winning swipes mixed in so the whole road (victory screens, offers, reloads) is
// met. It stops at the first fault and names it (exit status 1): a save that does not read back, a
// wallet below zero, the level going backwards, or a soft lock (nothing pressable, no swipe taken,
// nothing waiting and nothing changing for 60 game seconds). Crashes and sanitizer reports stop
// the process on their own. The same seed plays the same run.
#include <optional>

#include "app/Autoplay.h"

namespace soak {

// Runs the soak when the command line asks for it and returns the exit status; nothing when it
// does not ask.
std::optional<int> Main(int argc, char** argv, const autoplay::BootFn& boot);

}  // namespace soak
