/*
 * Swaps the canvas and the swipe area on entry and swaps them back on exit, passing over either
 * one if missing.
 */
#include "flow/SettingsState.h"

#include "platform/core/SceneObject.h"

void SettingsState::Enter(AState*) {
    if (settingsCanvas) settingsCanvas->SetActive(true);
    if (directionsSwipe) directionsSwipe->SetActive(false);
}

void SettingsState::Exit(AState*) {
    if (directionsSwipe) directionsSwipe->SetActive(true);
    if (settingsCanvas) settingsCanvas->SetActive(false);
}
