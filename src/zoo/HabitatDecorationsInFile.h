#pragma once
// The record of "/HabitatDecorationsData.dat": the decoration of every habitat that has one.
#include "platform/nrbf/Schema.h"
#include "zoo/DecorationsData.h"

struct HabitatDecorationsInFile {
    nrbf::List<DecorationsData> allDecorations;

    static const nrbf::Record<HabitatDecorationsInFile>& Schema() {
        static const auto s = nrbf::Record<HabitatDecorationsInFile>("HabitatDecorationsInFile")
                                  .Field("allDecorations", &HabitatDecorationsInFile::allDecorations);
        return s;
    }
    bool operator==(const HabitatDecorationsInFile&) const = default;
};
