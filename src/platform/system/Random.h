#pragma once
// The engine's one random stream. Range(int, int) excludes max; Range(float, float) includes both
// ends; value is in [0, 1]. Tests seed it or replace the source with a scripted one.
#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Range(int min, int max) = 0;
    virtual float Range(float min, float max) = 0;
    virtual float Value() = 0;
};

class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    // nullptr goes back to the seeded stream.
    static void SetSource(RandomSource* source);
};
