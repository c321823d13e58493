#include "platform/core/Object.h"

#include <vector>

namespace {
struct SlotTable {
    std::vector<uint32_t> generations{0};  // slot 0 is never used: a null Ref points at it
    std::vector<uint32_t> free;
};
SlotTable& Slots() {
    static SlotTable t;
    return t;
}
}  // namespace

Object::Object() {
    SlotTable& t = Slots();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.generations.size());
        t.generations.push_back(1);
    }
    generation_ = t.generations[slot_];
}

Object::~Object() {
    SlotTable& t = Slots();
    ++t.generations[slot_];
    t.free.push_back(slot_);
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
    const SlotTable& t = Slots();
    return slot != 0 && slot < t.generations.size() && t.generations[slot] == generation;
}
