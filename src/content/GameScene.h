#pragma once
// The one game scene: every object of it, created in the start order the game relies on.
namespace content {

// Saves and Data first; then AdsManager, the game manager, the currencies and the sound; then the
// state controller with its states and the canvases of the screens, the loading cover, the level
// objects and the character.
void BuildGameScene();
// The character with its recorders and the level links it answers (part of the game scene).
void BuildPlayer();

}  // namespace content
