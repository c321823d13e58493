/*
 * Ties the record's single 32-bit number to its stored field name through a schema built at first
 * use and shared afterwards.
 */
#pragma once
// The record of the diamond save file.
#include <cstdint>

#include "platform/nrbf/Schema.h"

struct DiamondsDataInFile {
    int32_t numberOfDiamonds = 0;

    static const nrbf::Record<DiamondsDataInFile>& Schema() {
        static const auto s = nrbf::Record<DiamondsDataInFile>("DiamondsDataInFile")
                                  .Field("numberOfDiamonds", &DiamondsDataInFile::numberOfDiamonds);
        return s;
    }
};
