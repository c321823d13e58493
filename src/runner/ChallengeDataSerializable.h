#pragma once
// The record of the challenge save file: one unlock flag per challenge.
#include <vector>

#include "platform/nrbf/Schema.h"

struct ChallengeDataSerializable {
    std::vector<bool> unlockedChallenge;

    // A new file: 150 challenges, the first one open.
    static ChallengeDataSerializable New() {
        ChallengeDataSerializable r;
        r.unlockedChallenge.assign(150, false);
        r.unlockedChallenge[0] = true;
        return r;
    }

    static const nrbf::Record<ChallengeDataSerializable>& Schema() {
        static const auto s = nrbf::Record<ChallengeDataSerializable>("ChallengeDataSerializable")
                                  .Field("unlockedChallenge", &ChallengeDataSerializable::unlockedChallenge);
        return s;
    }
    bool operator==(const ChallengeDataSerializable&) const = default;
};
