/*
 * Gives each enabled collider a proxy filed in a cell grid, answers ray and overlap queries from
 * that grid, and advances the bodies each physics step. Changes only mark proxies dirty; Sync then
 * refreshes shapes, cells and owning bodies before a query or a stage of the step reads them. A
 * step moves bodies, pushes them apart, finds trigger pairs, compares both kinds of pairs with
 * those of the previous step and sends the callbacks. Proxy ids are slot indices that get reused,
 * so whatever stores an id must be cleaned up or checked when a collider leaves.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr int kSolverIterations = 4;
constexpr int kMaxSweepSamples = 64;

// Half the thinnest extent: sample spacing that leaves no gap along a sweep.
float SweepSpacing(const Shape& s) {
    const float e = s.kind == Shape::Kind::Box ? std::min({s.half.x, s.half.y, s.half.z}) : s.radius;
    // The floor keeps the sample count down and the later division away from zero: half extents of
    // (1, 0.01, 1) give 0.05, not 0.01.
    return std::max(0.05f, e);
}

void ZeroFrozen(glm::vec3& v, int constraints) {
    if (constraints & RigidbodyConstraints::FreezePositionX) v.x = 0;
    if (constraints & RigidbodyConstraints::FreezePositionY) v.y = 0;
    if (constraints & RigidbodyConstraints::FreezePositionZ) v.z = 0;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld w;
    return w;
}

// Runs on the first call to Get, which is when the step hook, the move notice and the reset are
// installed.
PhysicsWorld::PhysicsWorld() {
    World::Get().AddHook(World::Step::Physics, [] { Get().Step(Time::fixedDeltaTime); });
    Transform::onMoved = &PhysicsWorld::OnMoved;
    Statics::Register([] { Get().Clear(); });
}

void PhysicsWorld::Clear() {
    // Colliders, transforms and bodies may outlive the clear, so their back links are reset first;
    // a stale index would make a later Add return early.
    for (Proxy& p : proxies_)
        if (p.collider) {
            p.collider->proxy_ = -1;
            p.transform->physicsProxy = -1;
        }
    for (Rigidbody* b : bodies_) b->index_ = -1;
    proxies_.clear();
    free_.clear();
    dirty_.clear();
    grid_.Clear();
    bodies_.clear();
    attached_.clear();
    attachedDirty_ = false;
    triggerPairs_.clear();
    collisionPairs_.clear();
    contacts_.clear();
}

// ---- proxies ----------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
    if (c->proxy_ >= 0) return;
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[static_cast<size_t>(id)];
    p = Proxy{};
    p.collider = c;
    p.object = c->gameObject();
    p.transform = &c->transform();
    c->proxy_ = id;
    // Colliders on one transform form a list headed on the transform.
    p.nextOnTransform = p.transform->physicsProxy;
    p.transform->physicsProxy = id;
    // Its shape and cells are worked out at the next query or step, as for a move: a level piece
    // is moved into place right after its colliders wake, and is then placed in the grid once.
    p.dirty = true;
    dirty_.push_back(id);
}

void PhysicsWorld::Remove(Collider* c) {
    const int id = c->proxy_;
    if (id < 0) return;
    Proxy& p = proxies_[static_cast<size_t>(id)];
    // The range is the one stored when the proxy was last filed, so the grid looks in the right
    // cells even if the collider has moved since.
    grid_.Remove(id, p.range);
    // A reference, so that assigning to it changes the head stored on the transform.
    int& head = p.transform->physicsProxy;
    if (head == id) {
        head = p.nextOnTransform;
    } else {
        // The list is linked one way only, so the predecessor has to be searched for before the
        // proxy can be cut out.
        for (int k = head; k >= 0; k = proxies_[static_cast<size_t>(k)].nextOnTransform)
            if (proxies_[static_cast<size_t>(k)].nextOnTransform == id) {
                proxies_[static_cast<size_t>(k)].nextOnTransform = p.nextOnTransform;
                break;
            }
    }
    if (p.body) attachedDirty_ = true;
    // Since the id will be reused, pairs left behind would give the next collider in this slot
    // stay or exit callbacks for contacts it never had.
    DropPairs(id);
    p = Proxy{};
    free_.push_back(id);
    c->proxy_ = -1;
}

void PhysicsWorld::MarkDirty(Collider* c) {
    // A collider without a proxy has nothing to refresh; its shape is read afresh after it is
    // added.
    if (c->proxy_ < 0) return;
    Proxy& p = proxies_[static_cast<size_t>(c->proxy_)];
    if (!p.dirty) {
        p.dirty = true;
        dirty_.push_back(c->proxy_);
    }
}

void PhysicsWorld::OnMoved(Transform* t) {
    PhysicsWorld& w = Get();
    // Follows the chain of colliders on this transform until a negative id ends it; the flag keeps
    // repeated moves from listing a proxy again.
    for (int id = t->physicsProxy; id >= 0;) {
        Proxy& p = w.proxies_[static_cast<size_t>(id)];
        if (!p.dirty) {
            p.dirty = true;
            w.dirty_.push_back(id);
        }
        id = p.nextOnTransform;
    }
}

// Recomputes what is cached for one proxy. The dirty flag is cleared first, so a change arriving
// later lists the proxy again.
void PhysicsWorld::Update(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    p.dirty = false;
    p.shape = p.collider->WorldShape();
    p.aabb = p.shape.Bounds();
    const CellGrid::Range r = grid_.RangeOf(p.aabb);
    // A small move that stays within the same cells skips the remove and insert and just passes
    // the new height span to the grid.
    if (!(r == p.range)) {
        grid_.Remove(id, p.range);
        grid_.Insert(id, r, p.aabb.min.y, p.aabb.max.y);
        p.range = r;
    } else {
        grid_.Widen(r, p.aabb.min.y, p.aabb.max.y);
    }
    // A move may be a re-parenting under (or away from) a body.
    Rigidbody* b = FindBody(p.transform);
    if (b != p.body) {
        p.body = b;
        attachedDirty_ = true;
    }
}

void PhysicsWorld::Sync() {
    for (size_t i = 0; i < dirty_.size(); ++i) {
        const int id = dirty_[i];
        const Proxy& p = proxies_[static_cast<size_t>(id)];
        // A slot can be emptied, or emptied and refilled, while its id is still listed. Empty
        // slots are skipped, and a refilled one that is listed twice is updated once because the
        // first Update clears the flag.
        if (p.collider && p.dirty) Update(id);
    }
    dirty_.clear();
    // Comes after the updates, since they may find new owning bodies and raise this flag.
    if (attachedDirty_) RebuildAttached();
}

Rigidbody* PhysicsWorld::FindBody(const Transform* t) const {
    // Scenes hold few bodies: matching each ancestor against them is far cheaper than casting
    // every component on the way up, which every new collider would pay.
    if (bodies_.empty()) return nullptr;
    if (bodies_.size() <= 8) {
        for (; t; t = t->parent())
            for (Rigidbody* b : bodies_)
                if (&b->transform() == t) return b;
        return nullptr;
    }
    // With more bodies the cost of comparing them all at each ancestor grows, so components are
    // cast instead. The climb starts at the transform itself, so the nearest body wins, and a
    // negative index_ rules out bodies that are not in the world.
    for (; t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* b = dynamic_cast<Rigidbody*>(c.get()); b && b->index_ >= 0) return b;
    return nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider* c) const {
    if (c->proxy_ < 0) return FindBody(&c->transform());
    const Proxy& p = proxies_[static_cast<size_t>(c->proxy_)];
    // A dirty proxy may have been re-parented since its body was cached, so the hierarchy is
    // searched again instead of syncing from a const method.
    return p.dirty ? FindBody(p.transform) : p.body;
}

// The collider must have a proxy, which Collider::bounds checks first. The reference points into
// proxies_, so it should be copied before another collider is added.
const Aabb& PhysicsWorld::BoundsOf(const Collider* c) {
    Sync();
    return proxies_[static_cast<size_t>(c->proxy_)].aabb;
}

void PhysicsWorld::Add(Rigidbody* b) {
    if (b->index_ >= 0) return;
    b->index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(b);
    b->lastStepPosition_ = b->transform().position();
    b->steppedKinematic_ = false;
    Reattach(b);
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (b->index_ < 0) return;
    // Fills the gap with the last body instead of shifting the rest: removing index 1 of 4 moves
    // body 3 into slot 1. The removed body's index is cleared last, so the result is also right
    // when it was itself the last one.
    Rigidbody* last = bodies_.back();
    bodies_[static_cast<size_t>(b->index_)] = last;
    last->index_ = b->index_;
    bodies_.pop_back();
    b->index_ = -1;
    Reattach(b);
}

// Called after the body has joined or left bodies_. Each collider below it is looked up anew
// rather than simply assigned, because a nested body may be nearer, and after a removal a body
// further up may take over.
void PhysicsWorld::Reattach(Rigidbody* b) {
    for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>(true)) {
        if (c->proxy_ < 0) continue;
        Proxy& p = proxies_[static_cast<size_t>(c->proxy_)];
        p.body = FindBody(p.transform);
    }
    attachedDirty_ = true;
}

void PhysicsWorld::RebuildAttached() {
    attached_.clear();
    // Walking the slots in order leaves attached_ sorted by id, which also fixes the order in
    // which Solve handles colliders.
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider && proxies_[i].body) attached_.push_back(static_cast<int>(i));
    attachedDirty_ = false;
}

// ---- queries ------------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Proxy& p, int mask) {
    // As unsigned, a negative layer becomes huge and fails the range test before the shift. With a
    // mask of ~(1 << 2), layer 2 shifts down to a 0 bit and is refused, while layer 3 is accepted.
    const auto layer = static_cast<uint32_t>(p.object->layer);
    return p.collider && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

template <class F>
void PhysicsWorld::ForEachCandidate(const Aabb& box, F&& fn) {
    // A proxy can sit in several cells, so each query takes a new stamp and passes over proxies
    // already carrying it. When the counter wraps to 0, old stamps are wiped so none can match by
    // chance. The callback must not start another query, as that would advance the stamp and let
    // ids repeat.
    if (++stamp_ == 0) {
        for (Proxy& p : proxies_) p.stamp = 0;
        stamp_ = 1;
    }
    auto visit = [&](int id) {
        Proxy& p = proxies_[static_cast<size_t>(id)];
        if (p.stamp == stamp_) return;
        p.stamp = stamp_;
        // Only boxes are compared here; callers make the exact shape test themselves.
        if (p.aabb.Overlaps(box)) fn(id);
    };
    for (int id : grid_.big()) visit(id);
    CellGrid::Range r = grid_.RangeOf(box);
    grid_.ForEachCell(r, box.min.y, box.max.y, [&](const std::vector<int>& ids) {
        for (int id : ids) visit(id);
    });
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int mask, RaycastHit& hit) {
    Sync();
    const float len = glm::length(dir);
    // The comparisons are negated so that NaN is refused too, and one test of the sum catches an
    // infinite or NaN coordinate. An infinite maxDistance is allowed.
    if (!(len > 1e-12f) || !(maxDistance >= 0) || !std::isfinite(origin.x + origin.y + origin.z)) return false;
    const glm::vec3 d = dir / len;
    if (++stamp_ == 0) {
        for (Proxy& p : proxies_) p.stamp = 0;
        stamp_ = 1;
    }
    float best = maxDistance;
    int found = -1;
    glm::vec3 bestNormal(0.0f);
    auto test = [&](int id) {
        Proxy& p = proxies_[static_cast<size_t>(id)];
        if (p.stamp == stamp_) return;
        p.stamp = stamp_;
        // The limit shrinks to the nearest hit so far, which dismisses farther boxes before the
        // costlier shape test.
        if (!p.aabb.Ray(origin, d, best) || !Accepts(p, mask)) return;
        float t;
        glm::vec3 n;
        if (!p.shape.Raycast(origin, d, best, t, n)) return;
        // The first hit may lie exactly at the limit. After that a hit must be nearer, or equally
        // near with a lower id: with ids 3 and 7 both at distance 5, this picks 3 in either order.
        if (found < 0 ? t <= best : (t < best || (t == best && id < found))) {
            best = t;
            found = id;
            bestNormal = n;
        }
    };
    for (int id : grid_.big()) test(id);
    grid_.WalkRay(origin, d, maxDistance, [&](const std::vector<int>& ids, float exit) {
        for (int id : ids) test(id);
        // A hit can lie beyond the current cell, because a large collider is listed in many. With
        // a hit at 7 and a cell exit at 4, something at 5 may still follow, so the walk goes on
        // until the exit reaches the hit.
        return !(found >= 0 && best <= exit);
    });
    if (found < 0) return false;
    const Proxy& p = proxies_[static_cast<size_t>(found)];
    hit.point = origin + d * best;
    hit.normal = bestNormal;
    hit.distance = best;
    hit.collider = p.collider;
    hit.transform = p.transform;
    return true;
}

void PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int mask,
                              std::vector<RaycastHit>& out) {
    out.clear();
    Sync();
    const float len = glm::length(dir);
    if (!(len > 1e-12f) || !(maxDistance >= 0) || !std::isfinite(origin.x + origin.y + origin.z)) return;
    const glm::vec3 d = dir / len;
    if (++stamp_ == 0) {
        for (Proxy& p : proxies_) p.stamp = 0;
        stamp_ = 1;
    }
    found_.clear();
    auto test = [&](int id) {
        Proxy& p = proxies_[static_cast<size_t>(id)];
        if (p.stamp == stamp_) return;
        p.stamp = stamp_;
        // Unlike in Raycast, the limit stays at maxDistance and the walk is not cut short, since
        // farther hits are wanted as well.
        if (!p.aabb.Ray(origin, d, maxDistance) || !Accepts(p, mask)) return;
        Found f;
        f.id = id;
        if (!p.shape.Raycast(origin, d, maxDistance, f.hit.distance, f.hit.normal)) return;
        f.hit.point = origin + d * f.hit.distance;
        f.hit.collider = p.collider;
        f.hit.transform = p.transform;
        found_.push_back(f);
    };
    for (int id : grid_.big()) test(id);
    grid_.WalkRay(origin, d, maxDistance, [&](const std::vector<int>& ids, float) {
        for (int id : ids) test(id);
        return true;
    });
    // Equal distances keep proxy order, so the result does not depend on the walk.
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) {
        return x.hit.distance != y.hit.distance ? x.hit.distance < y.hit.distance : x.id < y.id;
    });
    out.reserve(found_.size());
    for (const Found& f : found_) out.push_back(f.hit);
}

void PhysicsWorld::Overlap(const Shape& shape, int mask, std::vector<Collider*>& out) {
    out.clear();
    Sync();
    scratchIds_.clear();
    ForEachCandidate(shape.Bounds(), [&](int id) {
        const Proxy& p = proxies_[static_cast<size_t>(id)];
        if (Accepts(p, mask) && Shape::Overlap(p.shape, shape)) scratchIds_.push_back(id);
    });
    // Cells yield ids in an order that depends on positions; sorting makes the result repeatable.
    std::sort(scratchIds_.begin(), scratchIds_.end());
    for (int id : scratchIds_) out.push_back(proxies_[static_cast<size_t>(id)].collider);
}

// ---- the step -----------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // Each stage can move transforms, which only marks proxies dirty, so a Sync follows before the
    // next stage reads shapes.
    Sync();
    Integrate(dt);
    Sync();
    Solve();
    Sync();
    FindTriggerPairs(scratchPairs_);
    for (Rigidbody* b : bodies_) {
        // Recorded after FindTriggerPairs, which still needs the positions from the previous step
        // to measure the path.
        b->lastStepPosition_ = b->transform().position();
        b->steppedKinematic_ = b->isKinematic;
    }

    collisionNow_.clear();
    // contacts_ leaves Solve sorted and free of duplicates, so this list is too, as ListEvents
    // requires.
    for (const Contact& c : contacts_) collisionNow_.push_back(c.pair);

    // Events are listed before any is delivered: callbacks may disable colliders or move things.
    events_.clear();
    ListEvents(triggerPairs_, scratchPairs_, true);
    ListEvents(collisionPairs_, collisionNow_, false);
    // The new pairs become current before any callback runs, so a collider disabled in a callback
    // is dropped from the lists the next step compares against.
    triggerPairs_.swap(scratchPairs_);
    collisionPairs_.swap(collisionNow_);
    for (const Event& e : events_) {
        if (!Live(e.a, e.ca) || !Live(e.b, e.cb)) continue;
        const Contact* contact = nullptr;
        if (!e.trigger) {
            // An ended collision has no contact in this step, so the search fails and its exit
            // carries a zero point and normal.
            auto it = std::lower_bound(contacts_.begin(), contacts_.end(), Pair{e.a, e.b},
                                       [](const Contact& c, const Pair& p) { return c.pair < p; });
            if (it != contacts_.end() && it->pair == Pair{e.a, e.b}) contact = &*it;
        }
        Send(e.a, e.b, e.phase, e.trigger, contact, 1.0f);
        // The first side's callbacks may have disabled or destroyed either collider, so both are
        // checked again. The stored normal points toward the lower id, hence the flipped sign for
        // the other side.
        if (Live(e.a, e.ca) && Live(e.b, e.cb)) Send(e.b, e.a, e.phase, e.trigger, contact, -1.0f);
    }
}

void PhysicsWorld::Integrate(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        if (b->isKinematic) continue;
        glm::vec3 v = b->velocity;
        // Velocity changes before position, so this step's gravity already counts in the move:
        // from rest with dt 0.02 and gravity -9.81, velocity becomes -0.1962 and the body drops
        // about 0.0039.
        if (b->useGravity) v += Physics::gravity * dt;
        ZeroFrozen(v, b->constraints);
        b->velocity = v;
        if (v != glm::vec3(0.0f)) {
            Transform& t = b->transform();
            t.SetPosition(t.position() + v * dt);
        }
    }
}

// Pushes dynamic bodies out of what they overlap, one contact at a time, and removes the velocity
// that points into each contact. Bodies do not rotate.
void PhysicsWorld::Solve() {
    contacts_.clear();
    for (int iter = 0; iter < kSolverIterations; ++iter) {
        for (size_t i = 0; i < attached_.size(); ++i) {
            const int id = attached_[i];
            Proxy& p = proxies_[static_cast<size_t>(id)];
            // Only solid colliders on dynamic bodies are pushed; static and kinematic ones appear
            // just as the other side.
            if (!p.collider || p.collider->isTrigger || !p.body || p.body->isKinematic) continue;
            Rigidbody* body = p.body;
            scratchIds_.clear();
            ForEachCandidate(p.aabb, [&](int q) {
                const Proxy& o = proxies_[static_cast<size_t>(q)];
                // Colliders sharing a body never push each other. Ids are collected first and
                // handled in sorted order, so the outcome does not depend on the grid's order.
                if (q != id && o.collider && !o.collider->isTrigger && o.body != body) scratchIds_.push_back(q);
            });
            std::sort(scratchIds_.begin(), scratchIds_.end());
            glm::vec3 moved(0.0f);
            for (int q : scratchIds_) {
                const Proxy& o = proxies_[static_cast<size_t>(q)];
                glm::vec3 n;
                float depth;
                // Pushes add up in `moved` before the transform is touched, so each contact is
                // tested from where the previous one left the shape.
                if (!Shape::Penetration(p.shape.Translated(moved), o.shape, n, depth)) continue;
                // Contacts are taken in the first pass only, as later passes may find the shapes
                // already separated. The normal n points out of the other collider; negating it
                // when id is the higher one makes the stored normal point toward the pair's lower
                // id.
                if (iter == 0) {
                    const Pair pair{std::min(id, q), std::max(id, q)};
                    contacts_.push_back({pair, o.shape.ClosestPoint(p.shape.center), id < q ? n : -n});
                }
                float share = 1.0f;
                // The lighter body gives way more: mass 1 against mass 3 moves by 0.75 of the
                // depth. Against a static or kinematic collider the share stays 1, so this body
                // takes the whole push.
                if (o.body && !o.body->isKinematic) share = o.body->mass / std::max(1e-6f, body->mass + o.body->mass);
                glm::vec3 push = n * (depth * share);
                ZeroFrozen(push, body->constraints);
                moved += push;
                const float vn = glm::dot(body->velocity, n);
                // Removes only the part heading into the surface, so sliding is kept and nothing
                // bounces: velocity (2, -3, 0) against normal (0, 1, 0) becomes (2, 0, 0). A body
                // already moving away is left alone.
                if (vn < 0) body->velocity -= n * vn;
            }
            if (moved != glm::vec3(0.0f)) {
                Transform& t = body->transform();
                t.SetPosition(t.position() + moved);
                // Refreshed at once, because the body's other colliders moved along and the next
                // collider in this pass must see the new positions.
                Sync();
            }
        }
    }
    // Two dynamic bodies each report their shared contact, so duplicates are dropped. The sorting
    // also serves the binary search in Step.
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) { return x.pair < y.pair; });
    contacts_.erase(std::unique(contacts_.begin(), contacts_.end(),
                                [](const Contact& x, const Contact& y) { return x.pair == y.pair; }),
                    contacts_.end());
}

// Pairs with a trigger on one side and a body on at least one. A kinematic body that moved less
// than kMaxSweep since the last step is tested along its path, so it cannot skip a thin trigger.
// A body new to the world, or just made kinematic, is placed rather than moved: no sweep.
void PhysicsWorld::FindTriggerPairs(std::vector<Pair>& out) {
    out.clear();
    for (size_t i = 0; i < attached_.size(); ++i) {
        const int id = attached_[i];
        const Proxy& p = proxies_[static_cast<size_t>(id)];
        if (!p.collider || !p.body) continue;
        Rigidbody* body = p.body;
        glm::vec3 delta(0.0f);
        int samples = 0;
        Aabb box = p.aabb;
        if (body->isKinematic && body->steppedKinematic_) {
            delta = body->transform().position() - body->lastStepPosition_;
            const float len = glm::length(delta);
            // No movement needs no sweep, and a jump beyond kMaxSweep counts as a teleport, tested
            // only where it ends.
            if (len > 1e-6f && len <= kMaxSweep) {
                // A sphere of radius 0.5 that moved 1.8 gets ceil(3.6) = 4 samples, 0.45 apart.
                samples = std::min(kMaxSweepSamples, static_cast<int>(std::ceil(len / SweepSpacing(p.shape))));
                // The box is stretched to cover the start as well as the end, so colliders along
                // the way become candidates.
                const Aabb from = p.shape.Translated(-delta).Bounds();
                box.min = glm::min(box.min, from.min);
                box.max = glm::max(box.max, from.max);
            }
        }
        ForEachCandidate(box, [&](int q) {
            const Proxy& o = proxies_[static_cast<size_t>(q)];
            if (q == id || !o.collider || o.body == body) return;
            if (!p.collider->isTrigger && !o.collider->isTrigger) return;
            const Pair pair{std::min(id, q), std::max(id, q)};
            if (Shape::Overlap(p.shape, o.shape)) {
                out.push_back(pair);
                return;
            }
            // Touched only on the way: new pairs enter now (and exit next step); pairs that
            // already existed have been left, so they exit now.
            if (samples == 0 || std::binary_search(triggerPairs_.begin(), triggerPairs_.end(), pair)) return;
            // Steps back from the present position, which was tested above, to the start of the
            // move at k == samples.
            for (int k = 1; k <= samples; ++k)
                if (Shape::Overlap(p.shape.Translated(-delta * (static_cast<float>(k) / samples)), o.shape)) {
                    out.push_back(pair);
                    return;
                }
        });
    }
    // Two colliders with different bodies can each find the other, so the pair may be listed
    // twice. The order is needed next step by the binary search above and by ListEvents.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// ---- events -------------------------------------------------------------------------------------------

// Exits first, then enters, then stays; each group in pair order.
void PhysicsWorld::ListEvents(const std::vector<Pair>& before, const std::vector<Pair>& now, bool trigger) {
    auto add = [&](const Pair& p, Phase phase) {
        // The collider is kept along with its id so that Live can later tell whether the slot
        // still belongs to it.
        events_.push_back({p.a, p.b, proxies_[static_cast<size_t>(p.a)].collider,
                           proxies_[static_cast<size_t>(p.b)].collider, phase, trigger});
    };
    size_t i = 0, j = 0;
    while (i < before.size()) {
        if (j < now.size() && now[j] < before[i]) {
            ++j;
        } else if (j < now.size() && now[j] == before[i]) {
            ++i, ++j;
        } else {
            add(before[i++], Phase::Exit);
        }
    }
    for (i = 0, j = 0; j < now.size();) {
        if (i < before.size() && before[i] < now[j]) {
            ++i;
        } else if (i < before.size() && before[i] == now[j]) {
            ++i, ++j;
        } else {
            add(now[j++], Phase::Enter);
        }
    }
    for (i = 0, j = 0; i < before.size() && j < now.size();) {
        if (before[i] < now[j]) {
            ++i;
        } else if (now[j] < before[i]) {
            ++j;
        } else {
            add(now[j], Phase::Stay);
            ++i, ++j;
        }
    }
}

bool PhysicsWorld::Live(int id, const Ref<Collider>& c) const {
    Collider* p = c.get();
    // The pointer alone is not enough: a disabled collider still exists, but its slot is then
    // empty or holds another.
    return p && proxies_[static_cast<size_t>(id)].collider == p;
}

void PhysicsWorld::DropPairs(int id) {
    auto has = [id](const Pair& p) { return p.a == id || p.b == id; };
    // Erasing keeps the remaining pairs in order, so the lists stay sorted for the next
    // comparison.
    std::erase_if(triggerPairs_, has);
    std::erase_if(collisionPairs_, has);
}

void PhysicsWorld::Send(int self, int other, Phase phase, bool trigger, const Contact* contact, float sign) {
    // These references are read only before dispatch, because a callback that adds a collider can
    // reallocate proxies_. The check passed along therefore works with the ids and its own Refs.
    const Proxy& me = proxies_[static_cast<size_t>(self)];
    const Proxy& them = proxies_[static_cast<size_t>(other)];
    const Ref<Collider> mine(me.collider), theirs(them.collider);
    Rigidbody* myBody = me.body;
    Collision col;
    if (!trigger) {
        col.collider = them.collider;
        col.rigidbody = them.body;
        col.transform = them.transform;
        col.gameObject = them.object;
        if (contact) {
            col.point = contact->point;
            col.normal = contact->normal * sign;
        }
        const glm::vec3 mv = myBody ? myBody->velocity : glm::vec3(0.0f);
        const glm::vec3 tv = them.body ? them.body->velocity : glm::vec3(0.0f);
        // Receiver minus other, taken after Solve has changed the velocities; a side without a
        // body counts as standing still.
        col.relativeVelocity = mv - tv;
    }
    dispatch_.Send(mine.get(), myBody, theirs.get(), phase, trigger ? nullptr : &col,
                   [&] { return Live(self, mine) && Live(other, theirs); });
}
