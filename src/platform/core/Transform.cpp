/*
 * Keeps each transform's local pose as the source and works out world poses only when asked.
 * Setters write the local fields and call Invalidate, which marks the subtree stale; the next
 * localToWorldMatrix call rebuilds the matrix and world rotation from the parent's, up the chain
 * as far as needed. Reading a child's world pose therefore cleans its ancestors too, which upholds
 * the rule Invalidate relies on. World setters convert into the parent's space and go through the
 * local setters. SetParent also keeps the child lists and the World's root list in step.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Euler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

void Transform::Invalidate() {
    // Children's world poses depend on ours; an already dirty node has dirty descendants.
    if (!dirty_) {
        dirty_ = true;
        for (Transform* c : children_) c->Invalidate();
    }
    // This stands outside the test, so a transform with colliders reports a move even when its
    // matrix was already stale.
    if (physicsProxy >= 0 && onMoved) onMoved(this);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    dirty_ = false;  // force the walk: children must hear of the move even if we were dirty
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    dirty_ = false;
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    dirty_ = false;
    Invalidate();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(EulerToQuat(d)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        inverseStale_ = true;
        // Translation * rotation * scale, written out: the rotation's columns scaled, then the offset.
        glm::mat4 local = glm::mat4_cast(localRotation_);
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = glm::vec4(localPosition_, 1.0f);
        if (parent_) {
            world_ = parent_->localToWorldMatrix() * local;
            // Rotations are multiplied apart from the matrix, whose columns carry scale and would
            // not give a plain rotation.
            worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // This call must come before the test, because a rebuild in it is what sets inverseStale_.
    const glm::mat4& world = localToWorldMatrix();
    if (inverseStale_) {
        inverse_ = glm::inverse(world);
        inverseStale_ = false;
    }
    return inverse_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    localToWorldMatrix();
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    // Multiplies scales axis by axis and ignores rotation, so the skew of a turned child under an
    // uneven scale is left out.
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const glm::vec3& p) {
    // With a parent at (10, 0, 0), unrotated and scaled by 2, world (14, 0, 0) becomes local (2,
    // 0, 0).
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = EulerToQuat(eulerDegrees);
    if (worldSpace) {
        // The new turn goes on the left to act about world axes, and on the right below to act
        // about the object's own.
        SetRotation(r * rotation());
    } else {
        SetLocalRotation(localRotation_ * r);
    }
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // With dir and up nearly parallel, as when looking straight up, no right axis can be derived,
    // so another up is taken.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // glm's quatLookAt looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose is read before the parent changes, as these calls go through parent_.
    const glm::vec3 p = position();
    const glm::quat q = rotation();
    const glm::vec3 s = lossyScale();
    World& w = World::Get();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        w.RemoveRoot(owner_);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        w.AddRoot(owner_);
    }
    if (worldPositionStays) {
        localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent of scale 2 gives local 3; a zero parent axis keeps the
        // world value, avoiding a division by zero.
        localScale_ = glm::vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
    }
    // The local fields were written directly, so one walk here covers them all, and the owner is
    // told only once links and pose agree.
    dirty_ = false;
    Invalidate();
    owner_->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::Get().RootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order follows creation
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the erase, so with three children index 3 becomes 2, which is the end;
    // SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        // The first child with the name is taken with no way back: if it lacks the rest of the
        // path, a later namesake is not tried.
        for (Transform* c : t->children_)
            if (c->owner_->name == head) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}
