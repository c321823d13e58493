/*
 * Draws from LevelRandom at Start to decide whether the obstacle stays, then its sideways shift,
 * then its height. Adding or reordering draws changes the later ones of a seeded level too.
 */
#include "runner/Obstacle_RandomPos.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "runner/LevelLinks.h"
#include "runner/LevelRandom.h"

float Obstacle_RandomPos::ChanceToDisable(int level) {
    if (level > 100) return 0.2f;
    if (level <= 20) return 0.5f;
    return 0.3f;
}

void Obstacle_RandomPos::Start() {
    if (keepInCenter) return;
    const LevelLinks& links = LevelLinks::Get();
    currentLevel = links.currentLevel ? links.currentLevel() : 1;
    chanceToDisable = ChanceToDisable(currentLevel);
    if (LevelRandom::value() < chanceToDisable) {
        gameObject()->SetActive(false);
        return;
    }
    Transform& t = transform();
    // The second draw is made only if the first fails: about 33% go left, 0.67 * 0.66 = 44% right,
    // and 23% stay.
    if (LevelRandom::value() < 0.33f)
        t.SetPosition(t.position() - t.right() * 1.5f);
    else if (LevelRandom::value() < 0.66f)
        t.SetPosition(t.position() + t.right() * 1.5f);
    if (LevelRandom::value() < 0.25f)
        t.SetPosition(t.position() + t.up());
    else if (LevelRandom::value() < 0.5f)
        t.SetPosition(t.position() + t.up() * 0.5f);
}
