#pragma once
// The record of "/zooExtentions.dat": the ids of every unlocked map piece in order of unlocking,
// and the habitat records in order of purchase.
#include <cstdint>

#include "platform/nrbf/Schema.h"
#include "zoo/ZooExtentionData.h"

struct ZooMapExtensionsInFile {
    nrbf::List<int32_t> unlockedExtensions;
    nrbf::List<ZooExtentionData> allZooExtensions;

    static const nrbf::Record<ZooMapExtensionsInFile>& Schema() {
        static const auto s = nrbf::Record<ZooMapExtensionsInFile>("ZooMapExtensionsInFile")
                                  .Field("unlockedExtensions", &ZooMapExtensionsInFile::unlockedExtensions)
                                  .Field("allZooExtensions", &ZooMapExtensionsInFile::allZooExtensions);
        return s;
    }
    bool operator==(const ZooMapExtensionsInFile&) const = default;
};
