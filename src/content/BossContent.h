#pragma once
// The boss fight's saved level and the character's shooter, and the challenge selection screen
// with its entry button on the home screen, added to the built game scene.
namespace content {

// Call after the screen states and the player exist.
void BuildBossAndChallenges();

// The challenge buttons the selection screen shows.
inline constexpr int kChallengeButtons = 12;

}  // namespace content
