/*
 * Turns repeated taps into a state switch or a debug panel; no timeout clears the count, so slow
 * taps add up too.
 */
#include "flow/ButtonResetAll.h"

#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "platform/core/SceneObject.h"

void ButtonResetAll::AddTouch() {
    if (++numberOfTouch < tapsNeeded) return;
    numberOfTouch = 0;
    if (auto* c = GameStateController::instance()) c->SwitchState("Cheat");
}

// Taps from AddTouch count here: after one there, the first call here opens the panel.
void ButtonResetAll::AddTouchPanelDebug() {
    if (++numberOfTouch < 2) return;
    numberOfTouch = 0;
    if (panelDebug) panelDebug->SetActive(true);
}

void ButtonResetAll::ResetAll() {
    if (GameManager::instance) GameManager::instance->ResetLevel();
    GameManager::ReloadScene();
}
