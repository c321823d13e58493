/*
 * Serves random numbers from one shared generator, or from a replacement source that the caller
 * keeps alive while it is installed. Seeding acts on the built-in generator even while a
 * replacement is in use. Without seeding, each run gives the same sequence.
 */
#include "platform/system/Random.h"

namespace {

// xoshiro128** seeded through splitmix64: small, fast and good enough for a game.
struct Stream : RandomSource {
    uint32_t s[4] = {1, 2, 3, 4};

    void Seed(uint64_t seed) {
        for (uint32_t& w : s) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = static_cast<uint32_t>(z ^ (z >> 31));
        }
        // An all-zero state would produce nothing but zeros for ever.
        if (!(s[0] | s[1] | s[2] | s[3])) s[0] = 1;
    }
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t Next() {
        // From the starting state, s[1] = 2 gives 10, rotated to 1280, times 9 = 11520.
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
    int Range(int min, int max) override {
        // Avoids a remainder by zero, and draws no number from the stream.
        if (min == max) return min;
        // max is excluded; with max < min the result lies in (max, min].
        const int64_t lo = min, hi = max;
        // 64-bit arithmetic keeps the full int range from overflowing. Range(5, 2) has span 3 and
        // gives 5, 4 or 3.
        const uint64_t span = static_cast<uint64_t>(hi > lo ? hi - lo : lo - hi);
        const uint64_t r = Next() % span;
        return static_cast<int>(hi > lo ? lo + static_cast<int64_t>(r) : lo - static_cast<int64_t>(r));
    }
    // The top 24 bits fit a float exactly, and the largest, 16777215, gives 1.
    float Value() override { return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f); }
    float Range(float min, float max) override { return min + (max - min) * Value(); }
};

Stream g_stream;
RandomSource* g_source = &g_stream;

}  // namespace

void Random::InitState(uint64_t seed) { g_stream.Seed(seed); }
int Random::Range(int min, int max) { return g_source->Range(min, max); }
float Random::Range(float min, float max) { return g_source->Range(min, max); }
float Random::value() { return g_source->Value(); }
void Random::SetSource(RandomSource* source) { g_source = source ? source : &g_stream; }
