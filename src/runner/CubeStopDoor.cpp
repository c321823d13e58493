/*
 * Shows or hides a gate object, with a sound at each switch, and closes it by itself when the
 * player moves off.
 */
#include "runner/CubeStopDoor.h"

#include "platform/core/World.h"
#include "runner/Player.h"
#include "flow/SoundManager.h"

void CubeStopDoor::Start() {
    if (SceneObject* p = World::Get().FindWithTag("Player")) player = p->GetComponent<Player>();
}

void CubeStopDoor::OpenGate() {
    if (gate) gate->SetActive(false);
    if (SoundManager::instance) SoundManager::instance->PlaySound_SpawnDiamond();
}

void CubeStopDoor::CloseGate() {
    if (gate) gate->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->PlaySound_SpawnDiamond();
}

void CubeStopDoor::OnTriggerExit(Collider*) {
    // The player's direction decides, not the collider that left: at Direction::Zero the gate
    // stays as it is.
    if (player && player->direction != Direction::Zero) CloseGate();
}
