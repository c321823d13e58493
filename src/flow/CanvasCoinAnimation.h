#pragma once
// The fly-to-counter effect: a burst of coin, diamond or key icons around a spot of the screen that
// fly into the matching counter, with the coin sound and haptic pulses. Only visual: the caller
// credits the amounts through the wallets.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class Image;
class SceneObject;

enum class CanvasType : int32_t { camera = 0, overlay = 1 };

class CanvasCoinAnimation : public Component {
public:
    static constexpr int32_t kMaxRewardsSpawned = 50;

    Ref<SceneObject> coinIconPosition, diamondsIconPosition, keysIconPosition;
    Template coinToInstanciate, diamondsToInstanciate, keysToInstanciate;
    int32_t minCoins = 10, maxCoins = 15;
    float speed = 40;
    Ref<Image> positionsSquare;
    float sizeSpawn = 0;
    CanvasType canvasType = CanvasType::overlay;

    void SpawnCoins(float delay);
    void SpawnSomeRewardsUI(int rewardType, int numberToSpawn, float delay);
    static float ReturnSpawnSize(int canvasType);

private:
    Routine CoinBurst(float delay);
    Routine RewardBurst(int rewardType, int numberToSpawn, float delay);
    Routine FlyIcons(int count, const Template* icon, Ref<SceneObject> target);
    void SpawnOne(const Template& icon, const SceneObject* target);
    // Where an object stands in the space the icons move in (see CoinImage).
    glm::vec3 PointOf(const SceneObject* o) const;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("coinIconPosition", coinIconPosition);
        l.Optional("diamondsIconPosition", diamondsIconPosition, "a burst of coins only (a shop's coin pack) has no diamond counter");
        l.Optional("keysIconPosition", keysIconPosition, "a burst of coins only (a shop's coin pack) has no key counter");
        l.Required("positionsSquare", positionsSquare);
    }
};
