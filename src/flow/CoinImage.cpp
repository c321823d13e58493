/*
 * Holds an icon still for a moment, then steps it to its goal. Start launches the wait, and Update
 * returns at once until that wait sets gogogo. The spawner has to supply speed and goal before
 * then, as the default speed of 0 moves nothing.
 */
#include "flow/CoinImage.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec.h"
#include "platform/system/Random.h"
#include "platform/ui/RectTransform.h"

void CoinImage::Start() {
    StartRoutine(WaitBeforeMoving());
}

Routine CoinImage::WaitBeforeMoving() {
    // The random wait makes icons spawned together leave at slightly different moments.
    co_await WaitForSeconds(Random::Range(0.65f, 0.8f));
    gogogo = true;
}

void CoinImage::SetSpeedAndPositionCoinFinal(float speedSent, float x, float y, float z) {
    speed = speedSent;
    positionCoinFinal = glm::vec3(x, y, z);
}

// The step is per frame, not scaled by the frame time: the game runs at a fixed frame rate.
void CoinImage::Update() {
    if (!gogogo) return;
    float distance = 0;
    if (auto* rect = GetComponent<RectTransform>()) {
        const glm::vec3 next =
            Vec::MoveTowards(glm::vec3(rect->anchoredPosition, 0),
                             glm::vec3(positionCoinFinal.x, positionCoinFinal.y, 0), speed);
        rect->anchoredPosition = glm::vec2(next);
        distance = glm::length(glm::vec2(positionCoinFinal) - rect->anchoredPosition);
    } else {
        transform().SetPosition(Vec::MoveTowards(transform().position(), positionCoinFinal, speed));
        distance = glm::length(positionCoinFinal - transform().position());
    }
    // The tolerance spares an exact float comparison. The icon is switched off, not destroyed.
    if (distance < 0.1f) gameObject()->SetActive(false);
}
