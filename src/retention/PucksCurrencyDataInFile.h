/*
 * Holds one integer with its serialization schema, which ties the stored field name to the member.
 */
#pragma once
// The record of "/puckCurrency.dat": the puck currency total.
#include <cstdint>

#include "platform/nrbf/Schema.h"

struct PucksCurrencyDataInFile {
    int32_t numberOfPuckCurrency = 0;

    static const nrbf::Record<PucksCurrencyDataInFile>& Schema() {
        // Built on the first call and shared by later ones.
        static const auto s =
            nrbf::Record<PucksCurrencyDataInFile>("PucksCurrencyDataInFile")
                .Field("numberOfPuckCurrency", &PucksCurrencyDataInFile::numberOfPuckCurrency);
        return s;
    }
    bool operator==(const PucksCurrencyDataInFile&) const = default;
};
