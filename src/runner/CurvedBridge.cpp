/*
 * Builds the bridge in place out of the pattern's own tiles. Assemble sorts the children of
 * "Ground" by tag and component, moves the two end tiles under the root, derives four control
 * points from their local positions, and gives those points both to the PathShape and to a
 * temporary VertexPath that spaces the holes. The SplineBridge comes last, because it needs the
 * colliders of the end tiles.
 */
#include "runner/CurvedBridge.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/path/PathShape.h"
#include "platform/path/VertexPath.h"
#include "platform/physics/Collider.h"
#include "runner/CubeHole.h"
#include "runner/LdPattern.h"
#include "runner/SplineBridge.h"
#include "runner/SplineEntrance.h"

namespace curved_bridge {

bool Assemble(SceneObject* root) {
    Transform* ground = root->transform.Find("Ground");
    if (!ground) return false;
    SceneObject *entry = nullptr, *exit = nullptr;
    // The tiles are gathered first and moved later, since SetParent would change the child list
    // while it is being walked.
    std::vector<SceneObject*> holes;
    for (Transform* t : ground->children()) {
        SceneObject* o = t->gameObject();
        if (o->tag == "BridgeSplineEntrance") entry = o;
        else if (o->tag == "BridgeSplineExit") exit = o;
        else if (o->GetComponent<CubeHole>()) holes.push_back(o);
    }
    // Up to here the pattern has not been touched, so a false return leaves it as it was.
    if (!entry || !exit) return false;

    // The end tiles sit right under the bridge root, where the character looks for the path.
    entry->transform.SetParent(&root->transform);
    exit->transform.SetParent(&root->transform);
    const glm::vec3 a = entry->transform.localPosition(), b = exit->transform.localPosition();
    const LdPattern* ld = root->GetComponent<LdPattern>();
    // Half the width less a margin of 1: a width of 6 gives a sway of 2. A width of 2 or less, or
    // no LdPattern, gives 0 and the points lie on a straight line.
    const float sway = ld ? std::max(0.0f, ld->patternWidth * 0.5f - 1.0f) : 0.0f;
    const glm::vec3 along = b - a;
    // The inner points lean to opposite sides in x, which bends the path into an S.
    std::vector<glm::vec3> points{a, a + along * 0.33f + glm::vec3(sway, 0, 0), a + along * 0.66f - glm::vec3(sway, 0, 0), b};
    auto* shape = root->AddComponent<PathShape>();
    shape->SetControlPoints(points);

    // Holes evenly along the path, leaving both ends clear for boarding.
    SceneObject* holder = World::Get().CreateObject("ObjectHolder", &root->transform);
    const VertexPath local = VertexPath::Through(points);
    const float n = static_cast<float>(holes.size());
    for (size_t i = 0; i < holes.size(); ++i) {
        holes[i]->transform.SetParent(&holder->transform, false);
        // Dividing by n + 1 keeps holes off both ends: three holes land at 1/4, 2/4 and 3/4 of the
        // length.
        holes[i]->transform.SetLocalPosition(local.PointAt(local.length() * (static_cast<float>(i) + 1) / (n + 1)));
    }

    auto* bridge = root->AddComponent<SplineBridge>();
    bridge->colliderenter = entry->GetComponent<Collider>();
    bridge->colliderExit = exit->GetComponent<Collider>();
    entry->AddComponent<SplineEntrance>()->directionOut = Direction::South;
    auto* out = exit->AddComponent<SplineEntrance>();
    out->isExit = true;
    out->directionOut = Direction::North;
    return true;
}

}  // namespace curved_bridge
