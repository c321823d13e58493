#include "runner/PuckDiamond.h"

#include "runner/LevelLinks.h"

void PuckDiamond::AddOnePuck() {
    if (!diamond) return;
    const float n = static_cast<float>(puckDiamondsOnThisPlace.size());
    SceneObject* d = Instantiate(diamond, transform().position() + glm::vec3(0, kStep * n, 0), glm::quat(1, 0, 0, 0));
    if (!d) return;
    puckDiamondsOnThisPlace.emplace_back(d->GetComponent<PuckDiamond>());
    // Only the bottom diamond can be touched: the collider of every upper one goes off here once
    // colliders are attached to the diamond template.
}

void PuckDiamond::DeleteAllPuck() {
    for (auto& r : puckDiamondsOnThisPlace) {
        PuckDiamond* d = r.get();
        if (!d) continue;
        // Running tweens of the diamond complete here once tweens are available.
        d->gameObject()->SetActive(false);
        if (LevelLinks::Get().addDiamonds) LevelLinks::Get().addDiamonds(1);
    }
    if (freeSlotInPlacer) freeSlotInPlacer(indexPositionPuck);
    puckDiamondsOnThisPlace.clear();
}
