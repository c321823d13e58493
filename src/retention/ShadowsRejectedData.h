#pragma once
// The record of "/shadowsRejectedData.dat": one flag per skin id, set when its offer was declined.
#include <vector>

#include "platform/nrbf/Schema.h"

struct ShadowsRejectedData {
    static constexpr int kSkinCount = 100;

    std::vector<bool> shadowRejectedBool;

    static ShadowsRejectedData NewFile() {
        ShadowsRejectedData d;
        d.shadowRejectedBool.assign(kSkinCount, false);
        return d;
    }

    static const nrbf::Record<ShadowsRejectedData>& Schema() {
        static const auto s = nrbf::Record<ShadowsRejectedData>("ShadowsRejectedData")
                                  .Field("shadowRejectedBool", &ShadowsRejectedData::shadowRejectedBool);
        return s;
    }
    bool operator==(const ShadowsRejectedData&) const = default;
};
