#pragma once
// The developer menu, its debug overlay and the reward popup of the test bundle. Built in debug
// builds only (SLIDESTACK_DEBUG_KEYS): a release build has none of it, so players never reach it.
namespace content {

// Call after the screen states exist: it adds its states and a hidden button on the home screen.
void BuildDevMenu();

}  // namespace content
