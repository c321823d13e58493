#pragma once
// The draws of a level's pieces that decide where they go (the scattered obstacles, the rolling
// blocks' and runaway keys' hops): from a stream seeded by the level as it is built, so that a level
// is the same level each time it is played, and the one the level checker proved. Outside a built
// level the draws are the engine's own stream's.
#include <cstdint>

class LevelRandom {
public:
    static void Seed(uint64_t seed);
    static void Reset() { seeded_ = false; }
    static float value();             // in [0, 1)
    static int Range(int min, int max);  // max excluded

private:
    static inline bool seeded_ = false;
    static inline uint64_t state_ = 0;
    static uint64_t Next();
};
