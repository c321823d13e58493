#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "flow/PlayerData.h"
#include "platform/system/AtomicFile.h"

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

// One durable save of the player record: encode, temporary file, flush, rename, directory flush.
// The figure depends on the disk under the temporary directory.
static void BM_DurablePlayerSave(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "slidestack-save-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = dir + "/data1113.dat";
    PlayerData in = PlayerData::NewFile();
    std::vector<uint8_t> bytes;
    std::string error;
    for (auto _ : state) {
        ++in.money;
        nrbf::Encode(in, bytes, error);
        if (!atomic_file::Write(path, bytes.data(), bytes.size())) state.SkipWithError("write failed");
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DurablePlayerSave)->Unit(benchmark::kMicrosecond);
