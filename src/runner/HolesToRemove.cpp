/*
 * Settles at Start how many listed holes to close, then swaps each for a ground block and a wall
 * under the same parent.
 */
#include "runner/HolesToRemove.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "runner/LevelLinks.h"

void HolesToRemove::Start() {
    // A count set before Start stands, 0 included. Without a level link the level is taken as 1,
    // which closes the whole list.
    if (numberOfHolesToRemove < 0) {
        const LevelLinks& links = LevelLinks::Get();
        const int level = links.currentLevel ? links.currentLevel() : 1;
        SetNumOfHolesToRemove(ForLevel(level, static_cast<int>(holesToRemove.size())));
    }
    RemoveHoles(numberOfHolesToRemove);
}

void HolesToRemove::RemoveHoles(int numberToRemove) {
    const int n = std::min(numberToRemove, static_cast<int>(holesToRemove.size()));
    for (int i = 0; i < n; ++i) {
        SceneObject* hole = holesToRemove[static_cast<size_t>(i)].get();
        if (!hole) continue;
        // Position and parent are read before Destroy because the replacements need them
        // afterwards.
        const glm::vec3 at = hole->transform.position();
        Transform* parent = hole->transform.parent();
        Destroy(hole);
        const glm::quat none(1, 0, 0, 0);
        if (groundBlock) Instantiate(groundBlock, at - glm::vec3(0, 0.5f, 0), none, parent);
        if (wallBlock)
            if (SceneObject* wall = Instantiate(wallBlock, at + glm::vec3(0, 0.05f, 0), none, parent))
                if (auto* r = wall->GetComponent<MeshRenderer>(); r && mat_TempleWall) r->SetSharedMaterial(mat_TempleWall);
    }
}
