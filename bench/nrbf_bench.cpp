#include <benchmark/benchmark.h>

#include "flow/PlayerData.h"

// Encode plus decode of a full player save record.
static void BM_PlayerDataRoundTrip(benchmark::State& state) {
    PlayerData in = PlayerData::NewFile();
    in.bestLevelEver = 42;
    in.money = 12345;
    std::vector<uint8_t> bytes;
    std::string error;
    for (auto _ : state) {
        nrbf::Encode(in, bytes, error);
        PlayerData out;
        nrbf::Decode(bytes, out, error);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PlayerDataRoundTrip);
