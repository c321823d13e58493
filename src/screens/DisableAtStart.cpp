/*
 * Start launches a routine that waits, then deactivates the whole object.
 */
#include "screens/DisableAtStart.h"

#include "platform/core/SceneObject.h"

void DisableAtStart::Start() {
    StartRoutine(HideSoon());
}

Routine DisableAtStart::HideSoon() {
    co_await WaitForSeconds(0.1);
    gameObject()->SetActive(false);
}
