/*
 * Keeps a world-space curve in step with local control points and the object's matrix. New points
 * rebuild it at once, while movement is noticed only when path() is next called, so listeners can
 * run from inside that read.
 */
#include "platform/path/PathShape.h"

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

void PathShape::SetControlPoints(std::vector<glm::vec3> localPoints, bool closed) {
    points_ = std::move(localPoints);
    closed_ = closed;
    Rebuild();
}

const VertexPath& PathShape::path() {
    if (!built_ || transform().localToWorldMatrix() != builtFor_) Rebuild();
    return path_;
}

void PathShape::Rebuild() {
    const Transform& t = transform();
    builtFor_ = t.localToWorldMatrix();
    std::vector<glm::vec3> world;
    world.reserve(points_.size());
    for (const glm::vec3& p : points_) world.push_back(t.TransformPoint(p));
    path_ = VertexPath::Through(world, closed_, spacing);
    const bool first = !built_;
    // Set before the callbacks run, so a listener that calls path() gets the new curve instead of
    // starting another rebuild.
    built_ = true;
    if (first) return;
    // A listener may remove itself (or another) while the list runs.
    const std::vector<Listener> snapshot = listeners_;
    Ref<Component> alive(this);
    for (const Listener& l : snapshot) {
        // A callback may destroy this object, and listeners_ must not be read after that.
        if (!alive) return;
        bool still = false;
        for (const Listener& x : listeners_) still |= x.id == l.id;
        if (still) l.fn();
    }
}

int PathShape::AddListener(std::function<void()> fn) {
    listeners_.push_back({++nextId_, std::move(fn)});
    return nextId_;
}

void PathShape::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}
