#pragma once
// The record of the time-attack save file: the current time-attack level.
#include <cstdint>

#include "platform/nrbf/Schema.h"

struct TimeAttackSerializable {
    int32_t currentLevel = 1;

    static const nrbf::Record<TimeAttackSerializable>& Schema() {
        static const auto s = nrbf::Record<TimeAttackSerializable>("TimeAttackSerializable")
                                  .Field("currentLevel", &TimeAttackSerializable::currentLevel);
        return s;
    }
    bool operator==(const TimeAttackSerializable&) const = default;
};
