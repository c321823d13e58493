/*
 * Ties the canvas to the state's lifetime: Enter shows it and Exit hides it, if linked.
 */
#include "zoo/PopUpZooMapState.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

void PopUpZooMapState::Enter(AState*) {
    if (popUpCanvas) popUpCanvas->SetActive(true);
}

void PopUpZooMapState::Exit(AState*) {
    if (popUpCanvas) popUpCanvas->SetActive(false);
}

void PopUpZooMapState::OnOpenPopUpBridge(int idBridge) {
    // The id is logged and changes nothing in the popup.
    Log::Info("ID Extention =", idBridge);
}
