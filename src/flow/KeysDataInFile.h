/*
 * Ties one 32-bit count to its field name in the nrbf record; the schema is built once, on the
 * first call.
 */
#pragma once
// The record of the key save file.
#include <cstdint>

#include "platform/nrbf/Schema.h"

struct KeysDataInFile {
    int32_t numberOfKeys = 0;

    static const nrbf::Record<KeysDataInFile>& Schema() {
        static const auto s = nrbf::Record<KeysDataInFile>("KeysDataInFile")
                                  .Field("numberOfKeys", &KeysDataInFile::numberOfKeys);
        return s;
    }
};
