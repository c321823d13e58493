#pragma once
// The world: owns every scene object, runs the frame, defers destroys and scene loads.
//
// World::Frame(dt) runs, in this order:
//   1. pending Starts (including those queued while they run)
//   2. service callbacks (publisher SDK, ads, store)
//   3. fixed steps of 0.02 s: FixedUpdate, the physics step with contact events, routines waiting
//      for the physics step
//   4. input   5. Update   6. routines waiting a frame, then those waiting seconds, then invokes
//   7. tweens  8. LateUpdate   9. render   10. end-of-frame routines   11. deferred destroys
//   12. a scene load asked for during the frame: every object not kept is destroyed, the scene is
//       built again and its objects wake.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// A template builds objects (under `parent` when given) and returns the root it made. The world
// wakes what it built once the build is over, so the builder may set every field first.
using Template = std::function<SceneObject*(Transform* parent)>;

class World {
public:
    static World& Get();

    enum class Step { Services, Physics, Input, Tweens, Render, Count };

    // Creation. Outside a build, a component wakes as it is added.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject* Instantiate(const Template& t, Transform* parent = nullptr);
    SceneObject* Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent = nullptr);
    // Objects made between Begin and End wake together, in creation order, when the outermost build ends.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    struct BuildScope {
        BuildScope() { Get().BeginBuild(); }
        ~BuildScope() { Get().EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Destruction takes effect at the end of the frame; the object is still found until then.
    void Destroy(SceneObject* obj, float delay = 0);
    void Destroy(Component* c);
    void DontDestroyOnLoad(SceneObject* obj);

    // Finds: active objects only unless asked, in hierarchy order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // A name, or a path from a root ("Canvas/Menu/Play").
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;

    void Frame(float dt);
    void AddHook(Step step, std::function<void()> fn);

    // Scenes: builders registered by index; a load asked for during a frame happens after it,
    // and several asks in one frame make one load.
    void RegisterScene(int index, std::string name, std::function<void()> build);
    void LoadScene(int index);
    void LoadSceneNow(int index);
    int activeSceneIndex() const { return activeScene_; }
    std::string activeSceneName() const;
    int sceneLoadCount() const { return sceneLoads_; }
    bool loadPending() const { return pendingScene_ >= 0; }

    // A fresh app run: destroys everything (kept objects too), stops routines, resets statics and time.
    void Reset();

    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    size_t objectCount() const { return objectCount_; }

    // Called by SceneObject, Component and Transform.
    void OnComponentAdded(Component* c);
    void SetActive(SceneObject* obj, bool on);
    void SetEnabled(Component* c, bool on);
    void RefreshActivity(SceneObject* obj);
    void AddRoot(SceneObject* obj) { roots_.push_back(&obj->transform); }
    void RemoveRoot(SceneObject* obj);

private:
    World() = default;
    void Register(Component* c);
    void Wake(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    void QueueStart(Component* c);
    void RunStarts();
    void Activate(SceneObject* obj);
    void Deactivate(SceneObject* obj);
    void DestroyNow(SceneObject* obj, bool detach);
    void Teardown(SceneObject* obj);
    void DestroyComponentNow(Component* c);
    void Unlist(Component* c);
    void Free(SceneObject* obj);
    void ProcessDestroys();
    void CompactLists();
    void DoSceneLoad(int index);
    void RunHooks(Step s);
    void WalkActive(bool rootsOnly, const std::function<bool(SceneObject*)>& visit) const;
    template <class T>
    static void Collect(const SceneObject* obj, std::vector<T*>& out, bool includeInactive, bool firstOnly);

    struct Scene {
        int index;
        std::string name;
        std::function<void()> build;
    };
    struct TimedDestroy {
        Ref<SceneObject> obj;
        double due;
    };

    std::vector<Transform*> roots_;
    size_t objectCount_ = 0;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
    size_t unlisted_ = 0;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<std::function<void()>> hooks_[static_cast<int>(Step::Count)];
    double fixedAccumulator_ = 0;
    std::vector<Scene> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    int sceneLoads_ = 0;
};

template <class T>
void World::Collect(const SceneObject* obj, std::vector<T*>& out, bool includeInactive, bool firstOnly) {
    if (!includeInactive && !obj->activeInHierarchy()) return;
    for (const auto& c : obj->components())
        if (auto* t = ComponentAs<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (Transform* child : obj->transform.children()) {
        Collect(child->gameObject(), out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* r : roots_) {
        Collect(r->gameObject(), out, includeInactive, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* r : roots_) Collect(r->gameObject(), out, includeInactive, false);
    return out;
}

// Short forms for game code.
inline SceneObject* Instantiate(const Template& t, Transform* parent = nullptr) {
    return World::Get().Instantiate(t, parent);
}
inline SceneObject* Instantiate(const Template& t, const glm::vec3& p, const glm::quat& q,
                                Transform* parent = nullptr) {
    return World::Get().Instantiate(t, p, q, parent);
}
inline void Destroy(SceneObject* obj, float delay = 0) { World::Get().Destroy(obj, delay); }
inline void Destroy(Component* c) { World::Get().Destroy(c); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
