/*
 * Holds the tree of scene objects and drives their life cycle, the frame and scene changes. A new
 * component waits in pendingWake_ during a build; otherwise it is registered in the update lists
 * and, if its object is active, woken. Waking runs Awake and OnEnable and queues Start, which the
 * next Frame runs before its updates. Destroy only queues, and ProcessDestroys tears down and
 * frees near the end of the frame. Callbacks may create, disable or destroy things, so many loops
 * go by index, Refs are tested for null, and flags are set before the callback they guard.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"

World& World::Get() {
    static World w;
    return w;
}

// ---- creation and waking ----------------------------------------------------------------------

SceneObject* World::CreateObject(std::string name, Transform* parent) {
    auto* obj = new SceneObject(std::move(name));
    ++objectCount_;
    if (parent) {
        obj->transform.parent_ = parent;
        parent->children_.push_back(&obj->transform);
        obj->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        AddRoot(obj);
    }
    return obj;
}

SceneObject* World::Instantiate(const Template& t, Transform* parent) {
    BuildScope scope;
    return t(parent);
}

SceneObject* World::Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    BuildScope scope;
    SceneObject* obj = t(parent);
    if (obj) obj->transform.SetPositionAndRotation(position, rotation);
    return obj;
}

void World::OnComponentAdded(Component* c) {
    // Inside a build the component only waits, so its Awake does not run on a half-built object.
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(c);
        return;
    }
    Register(c);
    if (c->owner_->activeInHierarchy()) Wake(c);
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Wakes may build again, so the list is taken out first; its storage comes back for the next
    // build, which spares an allocation for every object instantiated.
    std::vector<Ref<Component>> list;
    list.swap(pendingWake_);
    // Two passes put the whole build into the update lists before the first Awake runs. An earlier
    // callback may destroy a later component, so the second pass asks each Ref again.
    for (auto& r : list)
        if (Component* c = r.get()) Register(c);
    for (auto& r : list) {
        Component* c = r.get();
        if (c && c->owner_->activeInHierarchy()) Wake(c);
    }
    if (pendingWake_.empty()) {
        list.clear();
        pendingWake_.swap(list);
    }
}

void World::Register(Component* c) {
    c->registered_ = true;
    if (c->wantsUpdate_) {
        // The slot is remembered so that Unlist can empty it without a search.
        c->updateIndex_ = static_cast<int>(updaters_.size());
        updaters_.push_back(c);
    }
    if (c->wantsLateUpdate_) {
        c->lateIndex_ = static_cast<int>(lateUpdaters_.size());
        lateUpdaters_.push_back(c);
    }
    if (c->wantsFixedUpdate_) {
        c->fixedIndex_ = static_cast<int>(fixedUpdaters_.size());
        fixedUpdaters_.push_back(c);
    }
}

// Awake (once), then OnEnable if the component is enabled, while its object stays active.
void World::Wake(Component* c) {
    Ref<Component> alive(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!alive) return;
    }
    // Read only now, since Awake may have disabled the component or its object. A disabled
    // component still gets Awake but no OnEnable.
    if (c->enabled_ && c->owner_->activeInHierarchy()) Enable(c);
}

void World::Enable(Component* c) {
    if (c->enableCalled_ || c->destroyPending_) return;
    // enableCalled_ pairs the callbacks: OnDisable runs only after OnEnable was called, and a
    // repeated Enable does nothing. Set first, it also lets OnEnable disable its own component and
    // still get OnDisable.
    c->enableCalled_ = true;
    QueueStart(c);
    c->OnEnable();
}

void World::Disable(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

void World::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
}

void World::RunStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {  // grows while Starts run
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared before the checks below, because QueueStart refuses a component whose flag is
        // set, and one skipped here must be able to queue again.
        c->startQueued_ = false;
        if (c->started_ || c->destroyPending_ || c->owner_->destroyPending_) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

// ---- activity -----------------------------------------------------------------------------------

void World::SetActive(SceneObject* obj, bool on) {
    if (obj->activeSelf_ == on) return;
    obj->activeSelf_ = on;
    RefreshActivity(obj);
}

void World::RefreshActivity(SceneObject* obj) {
    Transform* parent = obj->transform.parent();
    // Switching on a child of an inactive parent changes activeSelf_ alone; Activate picks the
    // child up when the parent comes on.
    const bool should = obj->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy());
    if (should == obj->activeInHierarchy_) return;
    if (should) {
        Activate(obj);
    } else {
        Deactivate(obj);
    }
}

void World::Activate(SceneObject* obj) {
    // Set before the callbacks, because Wake calls Enable only for an object that is active in the
    // hierarchy.
    obj->activeInHierarchy_ = true;
    Ref<SceneObject> alive(obj);
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < obj->components_.size() && alive && obj->activeInHierarchy_; ++i) {
        Component* c = obj->components_[i].get();
        // Components of a build in progress are not registered yet; EndBuild wakes them.
        if (c->registered_ && !c->destroyPending_) Wake(c);
    }
    for (size_t i = 0; i < obj->transform.children_.size() && alive && obj->activeInHierarchy_; ++i) {
        SceneObject* child = obj->transform.children_[i]->gameObject();
        if (child->activeSelf_ && !child->activeInHierarchy_) Activate(child);
    }
}

void World::Deactivate(SceneObject* obj) {
    obj->activeInHierarchy_ = false;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        Scheduler().StopAllOf(c);
        Disable(c);
    }
    for (size_t i = 0; i < obj->transform.children_.size(); ++i) {
        SceneObject* child = obj->transform.children_[i]->gameObject();
        if (child->activeInHierarchy_) Deactivate(child);
    }
}

void World::SetEnabled(Component* c, bool on) {
    if (c->enabled_ == on) return;
    c->enabled_ = on;
    // Off the active tree only the flag changes, and Wake reads it later. Disable alone makes no
    // StopAllOf call, unlike Deactivate.
    if (!c->registered_ || !c->owner_->activeInHierarchy()) return;
    if (on) {
        Wake(c);
    } else {
        Disable(c);
    }
}

// ---- destruction ----------------------------------------------------------------------------------

void World::Destroy(SceneObject* obj, float delay) {
    if (!obj) return;
    if (delay > 0) {
        // The due time is in scaled seconds: at time 10 a delay of 2.5 falls due at 12.5, and a
        // timeScale of 0 holds it back.
        timedDestroy_.push_back({Ref<SceneObject>(obj), Time::time + delay});
        return;
    }
    if (obj->destroyPending_) return;
    obj->destroyPending_ = true;
    pendingDestroy_.emplace_back(obj);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyPending_) return;
    c->destroyPending_ = true;
    pendingComponentDestroy_.emplace_back(c);
}

void World::DontDestroyOnLoad(SceneObject* obj) {
    // The mark goes on the root, the only level a scene load tests, so the whole tree around obj
    // is kept.
    if (obj) obj->transform.root()->gameObject()->kept_ = true;
}

void World::RemoveRoot(SceneObject* obj) { std::erase(roots_, &obj->transform); }

void World::Unlist(Component* c) {
    auto drop = [this](std::vector<Component*>& list, int& index) {
        if (index >= 0) {
            // The slot is emptied, not erased: Frame may be walking this list, and erasing would
            // shift the indexes saved in other components.
            list[static_cast<size_t>(index)] = nullptr;
            index = -1;
            ++unlisted_;
        }
    };
    drop(updaters_, c->updateIndex_);
    drop(lateUpdaters_, c->lateIndex_);
    drop(fixedUpdaters_, c->fixedIndex_);
}

namespace {
// Only gathers the subtree, parents before children; Teardown makes the callbacks from the
// finished list.
void CallOnDestroy(SceneObject* obj, std::vector<SceneObject*>& order) {
    order.push_back(obj);
    for (Transform* child : obj->transform.children()) CallOnDestroy(child->gameObject(), order);
}
}  // namespace

// Runs OnDisable for the whole subtree, then OnDestroy, then frees it.
void World::DestroyNow(SceneObject* obj, bool detach) {
    Teardown(obj);
    if (detach) {
        if (Transform* p = obj->transform.parent()) {
            std::erase(p->children_, &obj->transform);
        } else {
            RemoveRoot(obj);
        }
    }
    Free(obj);
}

void World::Teardown(SceneObject* obj) {
    if (obj->activeInHierarchy_) Deactivate(obj);
    std::vector<SceneObject*> order;
    CallOnDestroy(obj, order);
    for (SceneObject* o : order) {
        o->destroyPending_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            Scheduler().StopAllOf(c);
            if (c->hasInvokes_) Scheduler().CancelInvoke(c, nullptr);
            Unlist(c);
            // A component that never woke gets no OnDestroy, and destroyed_ keeps the callback
            // from running twice.
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
    }
}

void World::Free(SceneObject* obj) {
    // Free does not take a child out of its parent's list, so this loop stays valid; the list is
    // cleared afterwards.
    for (Transform* child : obj->transform.children_) Free(child->gameObject());
    obj->transform.children_.clear();
    --objectCount_;
    delete obj;
}

void World::DestroyComponentNow(Component* c) {
    SceneObject* o = c->owner_;
    Scheduler().StopAllOf(c);
    if (c->hasInvokes_) Scheduler().CancelInvoke(c, nullptr);
    Disable(c);
    Unlist(c);
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    auto it = std::find_if(o->components_.begin(), o->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    // The unique_ptr deletes c here, so nothing may touch it afterwards; the search comes after
    // OnDestroy because that callback may have changed the vector.
    if (it != o->components_.end()) o->components_.erase(it);
}

void World::ProcessDestroys() {
    for (size_t i = 0; i < timedDestroy_.size();) {
        if (Time::time >= timedDestroy_[i].due) {
            Destroy(timedDestroy_[i].obj.get());
            timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may ask for more destroys; they are handled in this same pass.
    for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i)
        if (Component* c = pendingComponentDestroy_[i].get()) DestroyComponentNow(c);
    pendingComponentDestroy_.clear();
    for (size_t i = 0; i < pendingDestroy_.size(); ++i)
        if (SceneObject* o = pendingDestroy_[i].get()) DestroyNow(o, true);
    pendingDestroy_.clear();
    CompactLists();
}

void World::CompactLists() {
    // Goes on once at least 64 slots are empty and they make up half of all slots: 100 empty of
    // 150 are compacted, 100 of 300 are left.
    if (unlisted_ < 64 || unlisted_ * 2 < updaters_.size() + lateUpdaters_.size() + fixedUpdaters_.size()) return;
    auto compact = [](std::vector<Component*>& list, int Component::*index) {
        std::erase(list, nullptr);
        // Erasing shifted the survivors, so their saved indexes are rewritten, or Unlist would
        // empty another component's slot.
        for (size_t i = 0; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
    };
    compact(updaters_, &Component::updateIndex_);
    compact(lateUpdaters_, &Component::lateIndex_);
    compact(fixedUpdaters_, &Component::fixedIndex_);
    unlisted_ = 0;
}

// ---- the frame ----------------------------------------------------------------------------------

void World::AddHook(Step step, std::function<void()> fn) { hooks_[static_cast<int>(step)].push_back(std::move(fn)); }

void World::RunHooks(Step s) {
    for (auto& h : hooks_[static_cast<int>(s)]) h();
}

void World::Frame(float dt) {
    const float real = std::max(0.0f, dt);
    // A dt of 0.5 gives a frame of one third of a second, while realtimeSinceStartup still grows
    // by 0.5.
    Time::unscaledDeltaTime = std::min(real, Time::maximumDeltaTime);
    Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
    Time::frameCount += 1;
    Time::time += Time::deltaTime;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::realtimeSinceStartup += real;

    RunStarts();                        // 1
    RunHooks(Step::Services);           // 2
    fixedAccumulator_ += Time::deltaTime;  // 3
    const float frameDelta = Time::deltaTime;
    // With 0.02 steps, a frame of 0.05 runs two and carries 0.01 over; the next such frame runs
    // three. The small tolerance keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-7) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::inFixedStep = true;
        // Code run inside the step can read the step length from deltaTime; the frame's own value
        // goes back in before the updates.
        Time::deltaTime = Time::fixedDeltaTime;
        for (size_t i = 0; i < fixedUpdaters_.size(); ++i) {
            Component* c = fixedUpdaters_[i];
            if (c && c->started_ && c->enableCalled_) c->FixedUpdate();
        }
        RunHooks(Step::Physics);
        Scheduler().ResumeFixedStep();
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
    RunHooks(Step::Input);  // 4
    for (size_t i = 0; i < updaters_.size(); ++i) {  // 5
        Component* c = updaters_[i];
        // A slot is null once Unlist has emptied it, and the size is read again each turn because
        // Update may add components.
        if (c && c->started_ && c->enableCalled_) c->Update();
    }
    Scheduler().ResumeFrameWaits();  // 6
    RunHooks(Step::Tweens);          // 7
    for (size_t i = 0; i < lateUpdaters_.size(); ++i) {  // 8
        Component* c = lateUpdaters_[i];
        if (c && c->started_ && c->enableCalled_) c->LateUpdate();
    }
    RunHooks(Step::Render);           // 9
    Scheduler().ResumeEndOfFrame();   // 10
    // Destroys wait until here, so an object destroyed during the updates is still there for
    // rendering.
    ProcessDestroys();                // 11
    if (pendingScene_ >= 0) {         // 12
        const int index = pendingScene_;
        // Cleared before the load, so a LoadScene made while the new scene builds or wakes is kept
        // for the next frame.
        pendingScene_ = -1;
        DoSceneLoad(index);
    }
}

// ---- scenes ---------------------------------------------------------------------------------------

void World::RegisterScene(int index, std::string name, std::function<void()> build) {
    std::erase_if(scenes_, [index](const Scene& s) { return s.index == index; });
    scenes_.push_back({index, std::move(name), std::move(build)});
}

// Only the last request of a frame counts, and the load waits until Frame has run its updates and
// destroys.
void World::LoadScene(int index) { pendingScene_ = index; }

void World::LoadSceneNow(int index) {
    pendingScene_ = -1;
    DoSceneLoad(index);
}

std::string World::activeSceneName() const {
    for (const Scene& s : scenes_)
        if (s.index == activeScene_) return s.name;
    return {};
}

void World::DoSceneLoad(int index) {
    const Scene* scene = nullptr;
    for (const Scene& s : scenes_)
        if (s.index == index) scene = &s;
    if (!scene) {
        Log::Error("Scene with build index ", index, " couldn't be loaded because it is not registered");
        return;
    }
    // Tear the old scene down completely before the new one wakes.
    std::vector<Transform*> old;
    // Kept roots go back first; the loops below then walk old, which callbacks that change roots_
    // do not disturb.
    old.swap(roots_);
    for (Transform* t : old)
        if (t->gameObject()->kept_) roots_.push_back(t);
    // Every callback runs before anything is freed, so OnDestroy may still look at its neighbours.
    for (Transform* t : old)
        if (!t->gameObject()->kept_) Teardown(t->gameObject());
    for (Transform* t : old)
        if (!t->gameObject()->kept_) Free(t->gameObject());
    ProcessDestroys();
    activeScene_ = index;
    ++sceneLoads_;
    std::function<void()> build = scene->build;  // the builder may register scenes
    BuildScope scope;
    build();
}

void World::Reset() {
    std::vector<Transform*> all;
    all.swap(roots_);
    // Kept objects go too, unlike in a scene load. The queues are cleared only after the
    // callbacks, which may still add to them, and hooks_ is left in place.
    for (Transform* t : all) Teardown(t->gameObject());
    for (Transform* t : all) Free(t->gameObject());
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    timedDestroy_.clear();
    pendingWake_.clear();
    startQueue_.clear();
    roots_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    fixedUpdaters_.clear();
    unlisted_ = 0;
    Scheduler().Clear();
    buildDepth_ = 0;
    fixedAccumulator_ = 0;
    scenes_.clear();
    activeScene_ = pendingScene_ = -1;
    sceneLoads_ = 0;
    Time::Reset();
    Statics::ResetAll();
}

SceneObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const bool rooted = nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view head = nameOrPath.substr(0, slash);
        // A path starts at a root with or without the leading slash, and a later root of the same
        // name is tried if this one lacks the path.
        for (Transform* r : roots_) {
            SceneObject* o = r->gameObject();
            if (o->name != head || !o->activeInHierarchy()) continue;
            Transform* t = r->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    // Without a further slash, "A" matches at any depth and "/A" only among the roots.
    WalkActive(rooted, [&](SceneObject* o) {
        if (o->name != nameOrPath) return false;
        found = o;
        return true;
    });
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    WalkActive(false, [&](SceneObject* o) {
        if (o->tag == tag) out.push_back(o);
        return false;
    });
    return out;
}

// Visits active objects depth-first in hierarchy order (roots only when asked) until `visit` returns true.
void World::WalkActive(bool rootsOnly, const std::function<bool(SceneObject*)>& visit) const {
    // Pushed in reverse because the stack pops from the back: roots A and B go in as B, A, so A is
    // visited first.
    std::vector<const Transform*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        SceneObject* o = t->gameObject();
        if (!o->activeInHierarchy()) continue;
        if (visit(o)) return;
        if (rootsOnly) continue;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
}
