/*
 * Turns a press of R into a replay request while a GameManager exists.
 */
#include "flow/Debug_Keyboard_Input.h"

#include "flow/GameManager.h"
#include "platform/input/Input.h"

void Debug_Keyboard_Input::Update() {
    if (Input::GetKeyDown(Key::R) && GameManager::instance) GameManager::instance->InterstitialAndReplay();
}
