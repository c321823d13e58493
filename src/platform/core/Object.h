#pragma once
// Base of scene objects and components. Each live Object owns a slot in a global table whose
// generation changes when the object dies, so a Ref can tell a dead target without owning it.
#include <cstdint>
#include <vector>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Every Ref read asks this: kept inline.
    static bool IsAlive(uint32_t slot, uint32_t generation) {
        const SlotTable& t = Slots();
        return slot != 0 && slot < t.generations.size() && t.generations[slot] == generation;
    }

private:
    struct SlotTable {
        std::vector<uint32_t> generations{0};  // slot 0 is never used: a null Ref points at it
        std::vector<uint32_t> free;
    };
    static SlotTable& Slots() {
        static SlotTable t;
        return t;
    }

    uint32_t slot_;
    uint32_t generation_;
};
