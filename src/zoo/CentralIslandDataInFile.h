#pragma once
// The record of "/centralIslandData.dat": the freed animals waiting on the central island, oldest first.
#include "platform/nrbf/Schema.h"
#include "zoo/AnimalVariationSerializable.h"

struct CentralIslandDataInFile {
    nrbf::List<AnimalVariationSerializable> animalVariationSerializable;

    static const nrbf::Record<CentralIslandDataInFile>& Schema() {
        static const auto s =
            nrbf::Record<CentralIslandDataInFile>("CentralIslandDataInFile")
                .Field("animalVariationSerializable", &CentralIslandDataInFile::animalVariationSerializable);
        return s;
    }
    bool operator==(const CentralIslandDataInFile&) const = default;
};
