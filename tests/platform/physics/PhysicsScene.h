/*
 * Places named objects in the current world and records the contacts they receive as text, so a
 * test can check both how often and in what order callbacks arrive. A test builds its objects,
 * adds a log to those it watches, steps the app and then reads the log.
 */
#pragma once
// Small builders and a contact recorder shared by the physics tests.
#include <string>
#include <vector>

#include "platform/core/Euler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

inline SceneObject* MakeObject(const std::string& name, const glm::vec3& pos, const glm::vec3& euler = glm::vec3(0),
                               const glm::vec3& scale = glm::vec3(1), int layer = 0) {
    SceneObject* o = World::Get().CreateObject(name);
    o->transform.SetPosition(pos);
    o->transform.SetEulerAngles(euler);
    o->transform.SetLocalScale(scale);
    o->layer = layer;
    return o;
}

// Sizes the collider and leaves the object's scale at 1. No Rigidbody is added, so a contact needs
// one on the other object.
inline BoxCollider* MakeBox(const std::string& name, const glm::vec3& pos, const glm::vec3& size = glm::vec3(1),
                            bool trigger = false, int layer = 0) {
    SceneObject* o = MakeObject(name, pos, glm::vec3(0), glm::vec3(1), layer);
    auto* b = o->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->isTrigger = trigger;
    return b;
}

// Logs every contact callback its object receives, as "Enter:Other" and so on.
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    int Count(const std::string& e) const {
        int n = 0;
        // Matches whole strings, so "Enter:A" does not count "CollisionEnter:A".
        for (const auto& x : events) n += x == e;
        return n;
    }
    // Stores the other object's name as text, so the entry stays readable after that object is
    // destroyed.
    void OnTriggerEnter(Collider* c) override { events.push_back("Enter:" + c->gameObject()->name); }
    void OnTriggerStay(Collider* c) override { events.push_back("Stay:" + c->gameObject()->name); }
    void OnTriggerExit(Collider* c) override { events.push_back("Exit:" + c->gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override { events.push_back("CollisionEnter:" + c.gameObject->name); }
    void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.gameObject->name); }
};
