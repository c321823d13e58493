/*
 * Plays the chest's opening animation with a delayed explosion, and separately drops keys by a
 * random draw. The two routines share no state and can run in either order.
 */
#include "runner/BigTreasure.h"

#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Random.h"

void BigTreasure::Start() {
    animationBT = GetComponent<Animation>();
}

void BigTreasure::AnimationEnd() {
    if (animationBT) animationBT->Play();
    StartRoutine(Explode());
}

Routine BigTreasure::Explode() {
    co_await WaitForSeconds(kExplosionDelay);
    if (BigExplosionTreasure) BigExplosionTreasure->SetActive(true);
}

int BigTreasure::KeysForDraw(int r) {
    if (r < 4) return 0;
    return r <= 8 ? 1 : 2;
}

void BigTreasure::AddKeyToChest() {
    StartRoutine(DropKeys());
}

void BigTreasure::DropOneKey() {
    if (!key) return;
    // Without a marker the key appears at the chest itself.
    const glm::vec3 at = positionKey ? positionKey->transform.position() : transform().position();
    Instantiate(key, at, glm::quat(1, 0, 0, 0));
}

Routine BigTreasure::DropKeys() {
    co_await NextFrame();
    // The upper bound is excluded, so r has 11 values: 4 of them give no key, 5 give one (4 to 8)
    // and 2 give two.
    const int r = Random::Range(0, 11);
    Log::Info("Random key == ", r);
    const int keys = KeysForDraw(r);
    if (keys == 0) co_return;
    DropOneKey();
    if (keys == 1) co_return;
    co_await WaitForSeconds(kSecondKeyDelay);
    DropOneKey();
}
