#pragma once
// The record of "/puckData.dat": one unlock flag per puck id and the selected puck.
#include <cstdint>
#include <vector>

#include "platform/nrbf/Schema.h"

struct PuckDataSerializable {
    static constexpr int kPuckCount = 100;

    std::vector<bool> unlockedPuckBools;
    int32_t selectionnedPuck = 0;

    // A new file: 100 flags with only puck 0 unlocked, puck 0 selected.
    static PuckDataSerializable NewFile() {
        PuckDataSerializable d;
        d.unlockedPuckBools.assign(kPuckCount, false);
        d.unlockedPuckBools[0] = true;
        return d;
    }

    static const nrbf::Record<PuckDataSerializable>& Schema() {
        static const auto s = nrbf::Record<PuckDataSerializable>("PuckDataSerializable")
                                  .Field("unlockedPuckBools", &PuckDataSerializable::unlockedPuckBools)
                                  .Field("selectionnedPuck", &PuckDataSerializable::selectionnedPuck);
        return s;
    }
    bool operator==(const PuckDataSerializable&) const = default;
};
