/*
 * Asks the state controller, when there is one, for the "Settings" state.
 */
#include "flow/SettingsButton.h"

#include "flow/GameStateController.h"

void SettingsButton::OpenSettings() {
    if (GameStateController* c = GameStateController::instance()) c->SwitchState("Settings");
}
