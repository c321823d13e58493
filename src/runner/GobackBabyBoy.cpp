/*
 * Listens to the static stuck event only between enable and disable, registering itself as owner
 * so removal finds its handler.
 */
#include "runner/GobackBabyBoy.h"

#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"
#include "runner/Player.h"

void GobackBabyBoy::OnEnable() {
    Player::StuckOnBridge.Add([this] { PlayWarning(); }, this);
}

void GobackBabyBoy::OnDisable() {
    Player::StuckOnBridge.RemoveOwner(this);
}

void GobackBabyBoy::PlayWarning() {
    if (auto* a = GetComponent<Animation>()) a->Play();
}
