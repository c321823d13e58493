#include "flow/KeysUiDuringGame.h"

#include <string>

#include "flow/KeysData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void KeysUiDuringGame::OnEnable() {
    StartRoutine(UpdateUi());
}

// A hide from outside kills the routine; the flag must not outlive it, or the counter would never
// show again.
void KeysUiDuringGame::OnDisable() {
    isUpdatingUi = false;
}

Routine KeysUiDuringGame::UpdateUi() {
    if (isUpdatingUi) co_return;
    isUpdatingUi = true;
    co_await WaitForSeconds(0.2);
    if (textKeyUiDuringGame && KeysData::instance)
        textKeyUiDuringGame->text = std::to_string(KeysData::instance->numberOfKeys);
    co_await WaitForSeconds(1.0);
    isUpdatingUi = false;
    SetEnabled(false);
    gameObject()->SetActive(false);
}
