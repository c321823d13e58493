#pragma once
// Component: behaviour attached to a SceneObject. The world calls the virtuals below:
// Awake and OnEnable synchronously when the object is created or first activated, Start once before
// the first Update, then Update / LateUpdate / FixedUpdate each frame while active and enabled.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class LinkList;
class SceneObject;
class Transform;
class Collider;
struct Collision;
struct RoutineState;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject* gameObject() const { return owner_; }
    // The component's class as a small number (platform/core/ComponentCast.h).
    uint32_t classIndex() const { return classIndex_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Routines
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed and repeating calls by name, on scaled time.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts (see platform/physics)
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // The links the scene must give this component (platform/core/Links.h); the links check asks
    // every component of the real scenes. A component without links declares none.
    virtual void DeclareLinks(LinkList&) const {}

private:
    friend class World;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool registered_ = false;  // woken or waiting for its object's first activation
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool hasInvokes_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;  // OnDestroy ran
    bool wantsUpdate_ = false, wantsLateUpdate_ = false, wantsFixedUpdate_ = false;
    int updateIndex_ = -1, lateIndex_ = -1, fixedIndex_ = -1;
    uint32_t classIndex_ = 0;
    std::vector<RoutineState*> routines_;
};
