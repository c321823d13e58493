/*
 * Reworks each listed pattern in place: the grid is replaced, the imported children get their new
 * names, wall tiles drop to height 0 and ground bricks move in among them. SetPatterns stores both
 * references as it goes, while PutAllPatternsTilesAndGroundReference only looks the new names up
 * again, so a freshly imported pattern needs SetPatterns first. DeleteVoidObjects stands apart: it
 * searches the scene and not the list.
 */
#include "runner/PatternProcessor.h"

#include "platform/core/Log.h"
#include "runner/CubeVoid.h"
#include "runner/LdPattern.h"

namespace {
// Gone from its pattern at once; freed at the end of the frame.
void RemoveNow(SceneObject* o) {
    o->transform.SetParent(nullptr);
    o->SetActive(false);
    Destroy(o);
}
}  // namespace

void PatternProcessor::SetPatterns() {
    for (const Ref<LdPattern>& ref : allPatterns) {
        LdPattern* ld = ref.get();
        if (!ld) continue;
        Transform& root = ld->transform();
        if (Transform* old = root.Find("LD_Grid")) RemoveNow(old->gameObject());
        if (grid) Instantiate(grid, &root);

        Transform* tiles = root.Find("GridWalls");
        if (tiles) {
            tiles->gameObject()->name = "Tiles";
            // Placed before the loop below, so as a child of the tiles it is set to height 0 as
            // well.
            if (voidObject) Instantiate(voidObject, root.position() + glm::vec3(-5, 0, 0), glm::quat(1, 0, 0, 0), tiles);
            for (Transform* child : tiles->children()) {
                glm::vec3 p = child->position();
                p.y = 0;
                child->SetPosition(p);
            }
            ld->tiles = tiles->gameObject();
        }
        if (Transform* bricks = root.Find("GroundBricks")) {
            // Each reparenting shortens the child list, which is what ends the loop. The bricks
            // join after the flattening above, so that loop does not touch their height.
            while (bricks->childCount() > 0) {
                Transform* child = bricks->GetChild(bricks->childCount() - 1);
                Log::Info("PROCESSOR : Reparent CHILD ", bricks->childCount() + 1, " + name == ", child->gameObject()->name);
                child->SetParent(tiles);
            }
            Log::Info("PROCESSOR : Destroying ", bricks->gameObject()->name);
            RemoveNow(bricks->gameObject());
        }
        if (Transform* base = root.Find("GridBase")) {
            base->gameObject()->name = "Ground";
            ld->ground = base->gameObject();
        }
    }
}

void PatternProcessor::PutAllPatternsTilesAndGroundReference() {
    Log::Info("OK");
    for (const Ref<LdPattern>& ref : allPatterns) {
        LdPattern* ld = ref.get();
        if (!ld) continue;
        Log::Info("Found it");
        const Transform& root = ld->transform();
        if (Transform* t = root.Find("Tiles")) ld->tiles = t->gameObject();
        else Log::Error("Cannot find the object tile on ", ld->gameObject()->name);
        if (Transform* g = root.Find("Ground")) ld->ground = g->gameObject();
        else Log::Error("Cannot find the object Ground on ", ld->gameObject()->name);
    }
}

void PatternProcessor::DeleteVoidObjects() {
    for (CubeVoid* v : World::Get().FindObjectsOfType<CubeVoid>(true)) RemoveNow(v->gameObject());
}
