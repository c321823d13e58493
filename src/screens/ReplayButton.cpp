/*
 * Asks the world for the active scene's index and loads that scene.
 */
#include "screens/ReplayButton.h"

#include "platform/core/World.h"

void ReplayButton::Replay() {
    World::Get().LoadScene(World::Get().activeSceneIndex());
}
