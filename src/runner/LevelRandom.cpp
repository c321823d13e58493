/*
 * Until Seed is called, value and Range hand over to the engine's Random; afterwards both draw
 * from one shared state, so the order of calls decides each result.
 */
#include "runner/LevelRandom.h"

#include "platform/core/Statics.h"
#include "platform/system/Random.h"

void LevelRandom::Seed(uint64_t seed) {
    // A new app run starts unseeded.
    static const bool registered = (Statics::Register([] { LevelRandom::Reset(); }), true);
    (void)registered;
    state_ = seed;
    seeded_ = true;
}

uint64_t LevelRandom::Next() {
    // splitmix64: small, fast and well spread from any seed.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float LevelRandom::value() {
    if (!seeded_) return Random::value();
    // The top 24 bits convert to float exactly, so the largest result is 16777215/16777216, still
    // below 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
}

int LevelRandom::Range(int min, int max) {
    if (!seeded_) return Random::Range(min, max);
    if (max <= min) return min;
    // Range(2, 5) on a draw of 7 gives 2 + 7 % 3 = 3.
    return min + static_cast<int>(Next() % static_cast<uint64_t>(max - min));
}
