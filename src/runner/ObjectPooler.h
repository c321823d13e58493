#pragma once
// A pool of ready-made objects by tag: each pool makes its copies once, inactive, and hands them
// out in turn, the oldest first, whether or not its last use is over.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class ObjectPooler : public Component {
public:
    struct Pool {
        std::string tag;
        Template prefab;
        int size = 0;
    };

    static inline Ref<ObjectPooler> Instance;

    std::vector<Pool> pools;
    std::map<std::string, std::deque<Ref<SceneObject>>, std::less<>> poolDictionnary;

    void Awake() override;
    void Start() override;
    // The next object of the tag's pool, placed and woken again; none for an unknown tag.
    SceneObject* SpawnFromPool(const std::string& tag, const glm::vec3& position, const glm::quat& rotation);
};
