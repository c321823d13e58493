#pragma once
// The boss fight's saved level and the character's shooter, and the challenge selection screen
// with its entry button on the home screen, added to the built game scene.
#include "platform/core/World.h"

namespace content {

// The boss's island of a boss level: the arena `ground`, with the boss swimming beside it, its
// resurfacing spots and bomb targets, its health bar and the trigger that starts the fight.
Template BossIsland(Template ground);

// Call after the screen states and the player exist.
void BuildBossAndChallenges();

// The challenge buttons the selection screen shows.
inline constexpr int kChallengeButtons = 12;

}  // namespace content
