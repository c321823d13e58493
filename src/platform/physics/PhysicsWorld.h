#pragma once
// The physics world: one proxy per enabled collider (its world shape, bounds and grid cells), the
// rigid bodies, and the contact pairs of the last step. It brings new and moved colliders up to date
// before every query and step, runs one step inside each fixed step of the frame, and delivers
// trigger and collision callbacks.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/CellGrid.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDispatch.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Shape.h"

class Rigidbody;
class SceneObject;
class Transform;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider* c);
    void Remove(Collider* c);
    void MarkDirty(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);

    // Brings every moved collider's shape and cells up to date.
    void Sync();
    void Step(float dt);

    bool Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int mask, RaycastHit& hit);
    void RaycastAll(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, int mask,
                    std::vector<RaycastHit>& out);
    void Overlap(const Shape& shape, int mask, std::vector<Collider*>& out);

    const Aabb& BoundsOf(const Collider* c);
    Rigidbody* BodyOf(const Collider* c) const;

    // Moves farther than this in one step are teleports: no sweep between the two poses. A frame
    // is at most a tenth of a second in the window, so a body at 75 units per second moves 7.5.
    static constexpr float kMaxSweep = 12.0f;

private:
    PhysicsWorld();
    void Clear();
    struct Proxy {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        SceneObject* object = nullptr;
        Transform* transform = nullptr;
        Shape shape;
        Aabb aabb;
        CellGrid::Range range;
        uint32_t stamp = 0;
        int nextOnTransform = -1;
        bool dirty = false;
    };
    struct Pair {
        int a, b;  // proxy ids, a < b
        bool operator==(const Pair&) const = default;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Contact {
        Pair pair;
        glm::vec3 point, normal;  // normal from b toward a
    };
    using Phase = ContactDispatch::Phase;
    struct Event {
        int a, b;
        Ref<Collider> ca, cb;
        Phase phase;
        bool trigger;
    };
    struct Found {
        int id;
        RaycastHit hit;
    };

    static void OnMoved(Transform* t);
    void Update(int id);
    Rigidbody* FindBody(const Transform* t) const;
    void Reattach(Rigidbody* b);
    void RebuildAttached();
    static bool Accepts(const Proxy& p, int mask);
    template <class F>
    void ForEachCandidate(const Aabb& box, F&& fn);
    void Integrate(float dt);
    void Solve();
    void FindTriggerPairs(std::vector<Pair>& out);
    void ListEvents(const std::vector<Pair>& before, const std::vector<Pair>& now, bool trigger);
    void Send(int self, int other, Phase phase, bool trigger, const Contact* contact, float sign);
    bool Live(int id, const Ref<Collider>& c) const;
    void DropPairs(int id);

    std::vector<Proxy> proxies_;
    std::vector<int> free_;
    std::vector<int> dirty_;
    CellGrid grid_;
    uint32_t stamp_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<int> attached_;  // proxies with a body
    bool attachedDirty_ = false;
    std::vector<Pair> triggerPairs_, collisionPairs_;
    std::vector<Contact> contacts_;
    // Scratch, kept to avoid allocating each step.
    std::vector<Pair> scratchPairs_, collisionNow_;
    std::vector<Event> events_;
    ContactDispatch dispatch_;
    std::vector<Found> found_;
    std::vector<int> scratchIds_;
};
