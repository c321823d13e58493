/*
 * Builds a pile of diamonds on one slot and pays it out in one go. AddOnePuck puts each new
 * diamond on top; DeleteAllPuck hides them all, adds one to the diamond total for each, then frees
 * the slot and empties the list.
 */
#include "runner/PuckDiamond.h"

#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "runner/LevelLinks.h"

void PuckDiamond::AddOnePuck() {
    if (!diamond) return;
    const float n = static_cast<float>(puckDiamondsOnThisPlace.size());
    // The number already there sets the height: the third diamond lands at 2 * 0.25 = 0.5.
    SceneObject* d = Instantiate(diamond, transform().position() + glm::vec3(0, kStep * n, 0), glm::quat(1, 0, 0, 0));
    if (!d) return;
    puckDiamondsOnThisPlace.emplace_back(d->GetComponent<PuckDiamond>());
    // Only the bottom diamond can be touched.
    if (puckDiamondsOnThisPlace.size() > 1)
        if (Collider* c = d->GetComponentInChildren<Collider>(true)) c->SetEnabled(false);
}

void PuckDiamond::DeleteAllPuck() {
    for (auto& r : puckDiamondsOnThisPlace) {
        PuckDiamond* d = r.get();
        if (!d) continue;
        // A diamond still flying or bobbing lands at once, its callbacks run, before it is taken.
        Tween::Complete(d->gameObject());
        if (TweenAnimation* anim = d->gameObject()->GetComponentInChildren<TweenAnimation>(true)) anim->Stop();
        d->gameObject()->SetActive(false);
        if (LevelLinks::Get().addDiamonds) LevelLinks::Get().addDiamonds(1);
    }
    // Called once for the whole slot, even if no diamond was left on it.
    if (freeSlotInPlacer) freeSlotInPlacer(indexPositionPuck);
    puckDiamondsOnThisPlace.clear();
}
