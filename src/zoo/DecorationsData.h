/*
 * A plain save record pairing one id with one name; the name is "none" until a decoration is set.
 */
#pragma once
// The decoration shown in one habitat, by the habitat's map-piece id.
#include <cstdint>
#include <string>

#include "platform/nrbf/Schema.h"

struct DecorationsData {
    int32_t indexExtension = 0;
    std::string currentDecoration = "none";

    static const nrbf::Record<DecorationsData>& Schema() {
        // The strings are the record's field names, so they stay fixed even if a member is
        // renamed.
        static const auto s = nrbf::Record<DecorationsData>("DecorationsData")
                                  .Field("indexExtension", &DecorationsData::indexExtension)
                                  .Field("currentDecoration", &DecorationsData::currentDecoration);
        return s;
    }
    bool operator==(const DecorationsData&) const = default;
};
