/*
 * Start fills a queue per tag with inactive copies, and SpawnFromPool takes the front copy,
 * restarts and places it, then puts it at the back.
 */
#include "runner/ObjectPooler.h"

#include "platform/assets/PooledObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

void ObjectPooler::Awake() {
    Instance = this;
}

// A second pool under a tag already taken would silently share its queue: it is refused.
void ObjectPooler::Start() {
    for (const Pool& pool : pools) {
        if (poolDictionnary.contains(pool.tag)) {
            Log::Warning("Pool with ", pool.tag, " already exists");
            continue;
        }
        // The entry is created even if no copy can be made, so such a tag is known and spawning
        // from it returns null without a warning.
        auto& queue = poolDictionnary[pool.tag];
        for (int i = 0; i < pool.size && pool.prefab; ++i) {
            SceneObject* o = Instantiate(pool.prefab);
            if (!o) continue;
            o->SetActive(false);
            queue.emplace_back(o);
        }
    }
}

SceneObject* ObjectPooler::SpawnFromPool(const std::string& tag, const glm::vec3& position,
                                         const glm::quat& rotation) {
    auto it = poolDictionnary.find(tag);
    if (it == poolDictionnary.end()) {
        Log::Warning("Pool with ", tag, " doesn't exist");
        return nullptr;
    }
    auto& queue = it->second;
    // Copies destroyed from outside leave the pool.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return nullptr;
    SceneObject* o = queue.front().get();
    queue.pop_front();
    // Going off and on again restarts a copy that is still active from its last use.
    o->SetActive(false);
    o->SetActive(true);
    o->transform.SetPositionAndRotation(position, rotation);
    // The spawn hooks run after the placing, so they see the new position.
    for (const auto& c : o->components())
        if (auto* p = dynamic_cast<PooledObject*>(c.get())) p->OnObjectSpawn();
    // With three copies, the fourth spawn reuses the first.
    queue.emplace_back(o);
    return o;
}
