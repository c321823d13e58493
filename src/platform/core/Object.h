#pragma once
// Base of scene objects and components. Each live Object owns a slot in a global table whose
// generation changes when the object dies, so a Ref can tell a dead target without owning it.
#include <cstdint>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    static bool IsAlive(uint32_t slot, uint32_t generation);

private:
    uint32_t slot_;
    uint32_t generation_;
};
