/*
 * Reuses freed slots before growing the table; raising the generation on destruction stops old
 * slot and generation pairs from matching.
 */
#include "platform/core/Object.h"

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
