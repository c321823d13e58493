/*
 * Scatters reward icons around an anchor and sends them to a counter. Both public entry points set
 * sizeSpawn from the canvas type, then start a routine that waits out the delay, pulses the
 * haptics and hands over to FlyIcons. That routine spawns through SpawnOne, which gives each icon
 * its goal and speed once; from then on CoinImage moves it. Templates and counters are read from
 * the component after the delay, not when the burst is requested.
 */
#include "flow/CanvasCoinAnimation.h"

#include <algorithm>
#include <string>

#include "flow/CoinImage.h"
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Services.h"
#include "platform/system/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "retention/RewardType.h"

namespace {

// Serves the log line only. A type outside the table is written as its number, so 8 gives "8".
std::string RewardTypeName(int type) {
    static const char* const kNames[] = {"diamonds",       "coins",     "keys",  "extraPucks",
                                         "characterSkins", "puckSkins", "noAds", "animals"};
    if (type >= 0 && type < 8) return kNames[type];
    return std::to_string(type);
}

void CoinSound() {
    if (SoundManager::instance) SoundManager::instance->OnGetCoin();
}

}  // namespace

// Half the side of the spawn square: 300 spreads the icons over 600 by 600 around the centre, 2
// over 4 by 4.
float CanvasCoinAnimation::ReturnSpawnSize(int type) {
    return type == static_cast<int>(CanvasType::overlay) ? 300.0f : 2.0f;
}

// With a RectTransform on both sides, the result is the object's centre measured from the low
// corner of this canvas rectangle: a centre of (500, 900) and a corner of (100, 100) give (400,
// 800). Otherwise it is the world position, and a null object gives the origin.
glm::vec3 CanvasCoinAnimation::PointOf(const SceneObject* o) const {
    if (!o) return glm::vec3(0);
    const auto* rect = o->GetComponent<RectTransform>();
    const auto* own = GetComponent<RectTransform>();
    if (!rect || !own) return o->transform.position();
    return glm::vec3(rect->CanvasRect().center() - own->CanvasRect().min, 0);
}

void CanvasCoinAnimation::SpawnOne(const Template& icon, const SceneObject* target) {
    if (!icon) return;
    const glm::vec3 centre = PointOf(positionsSquare ? positionsSquare->gameObject() : nullptr);
    const glm::vec3 at(Random::Range(centre.x - sizeSpawn, centre.x + sizeSpawn),
                       Random::Range(centre.y - sizeSpawn, centre.y + sizeSpawn), 0);
    SceneObject* o = Instantiate(icon, &transform());
    if (!o) return;
    if (auto* rect = o->GetComponent<RectTransform>()) {
        // Both anchors sit on the parent's low corner, so anchoredPosition counts from the corner
        // PointOf measures from. Other anchors would shift the icon and its goal apart.
        rect->anchorMin = rect->anchorMax = glm::vec2(0);
        rect->anchoredPosition = glm::vec2(at);
    } else {
        o->transform.SetPositionAndRotation(at, glm::quat(1, 0, 0, 0));
    }
    CoinImage* image = o->GetComponent<CoinImage>();
    // A template without a CoinImage still flies, because the component is added here.
    if (!image) image = o->AddComponent<CoinImage>();
    // The goal is taken once, at spawn; a counter that moves later is not followed.
    const glm::vec3 goal = PointOf(target);
    image->SetSpeedAndPositionCoinFinal(speed, goal.x, goal.y, goal.z);
}

void CanvasCoinAnimation::SpawnCoins(float delay) {
    sizeSpawn = ReturnSpawnSize(static_cast<int>(canvasType));
    StartRoutine(CoinBurst(delay));
}

Routine CanvasCoinAnimation::CoinBurst(float delay) {
    co_await WaitForSeconds(delay);
    // An empty range (max not above min) bursts min coins.
    const int count = std::max(0, maxCoins > minCoins ? Random::Range(minCoins, maxCoins) : minCoins);
    CoinSound();
    Services::haptics().Pulse(HapticPulse::Success);
    co_await FlyIcons(count, &coinToInstanciate, coinIconPosition);
}

void CanvasCoinAnimation::SpawnSomeRewardsUI(int rewardType, int numberToSpawn, float delay) {
    sizeSpawn = ReturnSpawnSize(static_cast<int>(canvasType));
    StartRoutine(RewardBurst(rewardType, numberToSpawn, delay));
}

Routine CanvasCoinAnimation::RewardBurst(int rewardType, int numberToSpawn, float delay) {
    Log::Info("ANIMATION UI + ", RewardTypeName(rewardType), " ---- ", numberToSpawn, " --- ");
    co_await WaitForSeconds(delay);
    // These defaults serve the keys case and the types without a case of their own; the other
    // cases override them.
    const Template* icon = &keysToInstanciate;
    Ref<SceneObject> target = keysIconPosition;
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::diamonds:
            CoinSound();
            icon = &diamondsToInstanciate;
            target = diamondsIconPosition;
            break;
        case RewardType::coins:
            CoinSound();
            icon = &coinToInstanciate;
            target = coinIconPosition;
            break;
        case RewardType::keys:
            CoinSound();
            break;
        case RewardType::extraPucks:
            // A null icon skips the flight below, but the success pulse still plays.
            icon = nullptr;
            break;
        default:
            break;  // key icons, silent
    }
    // A request for 80 becomes 50 and one for -3 becomes 0, which bounds the objects a large
    // reward can create.
    const int count = std::clamp(numberToSpawn, 0, kMaxRewardsSpawned);
    Services::haptics().Pulse(HapticPulse::Success);
    if (icon) co_await FlyIcons(count, icon, target);
}

// Two icons a frame, then after a pause a run of medium pulses for the part of the burst beyond five.
Routine CanvasCoinAnimation::FlyIcons(int count, const Template* icon, Ref<SceneObject> target) {
    // The count is in frames, not icons: 10 spawns 20 icons over ten frames.
    for (int i = 0; i < count; ++i) {
        SpawnOne(*icon, target.get());
        SpawnOne(*icon, target.get());
        co_await WaitForEndOfFrame();
    }
    co_await WaitForSeconds(0.4);
    // A count of 10 gives five pulses, for i from 5 to 9; a count of 5 or less gives none.
    for (int i = 5; i < count; ++i) {
        Services::haptics().Pulse(HapticPulse::Medium);
        co_await WaitForSeconds(0.05);
    }
}
