/*
 * Compares Z positions each frame and starts the sinking tween once the player is more than 1
 * ahead; goDown bars a second tween.
 */
#include "runner/Obstacle.h"

#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "runner/Player.h"

void Obstacle::Start() {
    if (!player) player = FindObjectOfType<Player>();
}

void Obstacle::Update() {
    if (goDown || !player) return;
    if (player->transform().position().z <= transform().position().z + 1) return;
    goDown = true;
    Tween::MoveY(transform(), transform().position().y - 5, 2);
}
