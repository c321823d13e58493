/*
 * Builds components and finds them by type across the object tree. AddComponent sets a component's
 * owner, class index and callback flags, stores it, then tells the World. The lookups test stored
 * components with ComponentAs, walking down through the transform's children or up through its
 * parents. The pointers they return do not own anything: components_ does.
 */
#pragma once
// SceneObject: a named node of the scene with a Transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/ComponentList.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31
    Transform transform;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool kept() const { return kept_; }
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... A>
    T* AddComponent(A&&... args);

    template <class T>
    T* GetComponent() const {
        // With several matches, the one added first wins.
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent in turn.
    template <class T>
    T* GetComponentInParent() const;

    const ComponentList& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    void OnParentChanged();
    void ComponentAdded(Component* c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // Declared after name and transform, so components are destroyed first, while both still
    // exist.
    ComponentList components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool destroyPending_ = false;
};

template <class T, class... A>
T* SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* c = owned.get();
    Component* base = c;
    // Set only after T's constructor has run, so that constructor cannot use GetComponent, which
    // reads owner_.
    base->owner_ = this;
    base->classIndex_ = component_class::IndexOf<T>();
    // Only components that override a per-frame callback join its list.
    base->wantsUpdate_ = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
    // When T inherits the method, &T::LateUpdate has the type of Component's own member and the
    // flag is false; an override in T or in a class between them changes the type.
    base->wantsLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
    base->wantsFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>;
    // Stored before the World hears of it, so the component is already in components_ by then.
    // Moving the owning pointer leaves c and base valid.
    components_.push_back(std::move(owned));
    ComponentAdded(base);
    return c;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // An inactive object hides its whole subtree, not just its own components.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (Transform* child : transform.children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        // Skips the remaining siblings once a match is found below; with firstOnly, out must start
        // empty.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    // Inactive objects count here, unlike in the child search by default.
    for (const Transform* t = &transform; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // Defined here because it needs SceneObject complete; owner_ must already be set.
    return owner_->GetComponent<T>();
}
