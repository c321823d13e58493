#pragma once
// The record of "/decorData.dat": one unlock flag per decoration index and the selected decoration.
#include <cstdint>
#include <vector>

#include "platform/nrbf/Schema.h"

struct DecorDataSerializable {
    static constexpr int kDecorCount = 100;

    std::vector<bool> unlockedDecor;
    int32_t selectionnedDecor = 0;

    // A new file: 100 flags with only decoration 0 unlocked, decoration 0 selected.
    static DecorDataSerializable NewFile() {
        DecorDataSerializable d;
        d.unlockedDecor.assign(kDecorCount, false);
        d.unlockedDecor[0] = true;
        return d;
    }

    static const nrbf::Record<DecorDataSerializable>& Schema() {
        static const auto s = nrbf::Record<DecorDataSerializable>("DecorDataSerializable")
                                  .Field("unlockedDecor", &DecorDataSerializable::unlockedDecor)
                                  .Field("selectionnedDecor", &DecorDataSerializable::selectionnedDecor);
        return s;
    }
    bool operator==(const DecorDataSerializable&) const = default;
};
