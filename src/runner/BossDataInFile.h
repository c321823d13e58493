#pragma once
// The record of the boss save file: the boss level.
#include <cstdint>

#include "platform/nrbf/Schema.h"

struct BossDataInFile {
    int32_t levelBossInData = 1;

    static const nrbf::Record<BossDataInFile>& Schema() {
        static const auto s =
            nrbf::Record<BossDataInFile>("BossDataInFile").Field("levelBossInData", &BossDataInFile::levelBossInData);
        return s;
    }
    bool operator==(const BossDataInFile&) const = default;
};
