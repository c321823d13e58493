#include "content/BridgeTemplates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/path/PathShape.h"
#include "platform/physics/BoxCollider.h"
#include "runner/CubeHole.h"
#include "runner/LdPattern.h"
#include "runner/SplineBridge.h"
#include "runner/SplineEntrance.h"
#include "runner/Stairs.h"

namespace content {
namespace {

// A bridge hole's trigger covers the middle of its cell only: the character turns with the path,
// and turned at the end of a row its box would reach into the row beside.
constexpr float kHoleTrigger = 0.5f;

SceneObject* FloorUnder(Transform* ground, const glm::vec3& at) {
    for (Transform* t : ground->children())
        if (t->gameObject()->tag == "LevelUpWall" && glm::length(t->localPosition() - at) < 0.01f) return t->gameObject();
    return nullptr;
}

}  // namespace

bool LayCurvedBridge(SceneObject* root) {
    const LdPattern* ld = root ? root->GetComponent<LdPattern>() : nullptr;
    Transform* ground = ld && ld->ground ? &ld->ground->transform : nullptr;
    if (!ground) return false;
    SceneObject *entry = nullptr, *exit = nullptr;
    // Holes by row (local Z), each row by X.
    std::map<float, std::vector<SceneObject*>> rows;
    for (Transform* t : ground->children()) {
        SceneObject* o = t->gameObject();
        if (o->tag == "BridgeSplineEntrance") entry = o;
        else if (o->tag == "BridgeSplineExit") exit = o;
        else if (o->GetComponent<CubeHole>()) rows[t->localPosition().z].push_back(o);
    }
    if (!entry || !exit || rows.empty()) return false;
    const Stairs* stairs = root->GetComponent<Stairs>();
    const float climb = stairs ? stairs->stairsHeight : 0.0f;

    // The exit stands at the top of the climb, on its own floor.
    const glm::vec3 a = entry->transform.localPosition();
    glm::vec3 b = exit->transform.localPosition();
    if (climb != 0) {
        if (SceneObject* floor = FloorUnder(ground, b)) floor->transform.SetLocalPosition(b + glm::vec3(0, climb, 0));
        b.y += climb;
        exit->transform.SetLocalPosition(b);
    }
    // The end tiles hang right under the root, beside the holes' holder.
    entry->transform.SetParent(&root->transform, false);
    exit->transform.SetParent(&root->transform, false);
    entry->transform.SetLocalPosition(a);
    exit->transform.SetLocalPosition(b);

    // The path leaves the entry sideways along its own row, then runs the hole rows in turn, each
    // the other way from the one before, and reaches the exit along the last row. It passes every
    // hole's centre; neighbouring rows lie a whole cell apart, so the character touches the holes
    // one by one, in the order they hang.
    SceneObject* holder = World::Get().CreateObject("ObjectHolder", &root->transform);
    std::vector<glm::vec3> points{a};
    const int n = static_cast<int>(rows.size());
    int r = 0;
    for (auto& [z, row] : rows) {
        std::sort(row.begin(), row.end(), [](SceneObject* p, SceneObject* q) {
            return p->transform.localPosition().x < q->transform.localPosition().x;
        });
        if (r % 2 == 1) std::reverse(row.begin(), row.end());
        const float y = climb * static_cast<float>(r + 1) / static_cast<float>(n);
        if (r == 0 && row.front()->transform.localPosition().x != a.x)
            points.push_back({row.front()->transform.localPosition().x, a.y, a.z});
        for (SceneObject* h : row) {
            glm::vec3 p = h->transform.localPosition();
            p.y = y;
            h->transform.SetParent(&holder->transform, false);
            h->transform.SetLocalPosition(p);
            if (auto* box = h->GetComponent<BoxCollider>()) {
                glm::vec3 size = box->size();
                size.x = size.z = kHoleTrigger;
                box->SetSize(size);
            }
            points.push_back(p);
        }
        ++r;
    }
    if (points.back().x != b.x) points.push_back({points.back().x, b.y, b.z});
    points.push_back(b);
    root->AddComponent<PathShape>()->SetControlPoints(std::move(points));

    auto* bridge = root->AddComponent<SplineBridge>();
    bridge->colliderenter = entry->GetComponent<Collider>();
    bridge->colliderExit = exit->GetComponent<Collider>();
    entry->AddComponent<SplineEntrance>()->directionOut = Direction::South;
    auto* out = exit->AddComponent<SplineEntrance>();
    out->isExit = true;
    out->directionOut = Direction::North;
    return true;
}

Template CurvedBridge(Template pattern) {
    if (!pattern) return {};
    return [pattern](Transform* parent) {
        SceneObject* o = pattern(parent);
        if (o) LayCurvedBridge(o);
        return o;
    };
}

}  // namespace content
