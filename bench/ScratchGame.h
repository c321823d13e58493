#pragma once
// A game of a benchmark's own: the world emptied, the console kept to errors, and a fresh data
// directory with settings in memory and the random stream at its seed. The world is emptied and
// the directory removed again when it goes, whichever way the benchmark ends.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "runner/LevelBuilder.h"

namespace bench {

class ScratchGame {
public:
    ScratchGame(const char* tag, uint64_t seed) : seed_(seed) {
        Log::SetConsoleLevel(LogLevel::Error);
        World::Get().Reset();
        dir_ = (std::filesystem::temp_directory_path() / (std::string("slidestack-") + tag + "-XXXXXX")).string();
        if (!::mkdtemp(dir_.data())) {
            dir_.clear();
            return;
        }
        Restart();
    }
    ~ScratchGame() {
        World::Get().Reset();
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchGame(const ScratchGame&) = delete;
    ScratchGame& operator=(const ScratchGame&) = delete;

    // False when no temporary directory could be made.
    bool ok() const { return !dir_.empty(); }

    // An empty data directory again, with fresh settings and the random stream back at its seed.
    void Restart() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_, ec);
        DataDir::Init(dir_);
        Settings::InitInMemory();
        Random::InitState(seed_);
    }

    // The game scene loaded (again) and its frames run until its level is built; false when the
    // level was not built within ten seconds of frames.
    static bool LoadGameScene() {
        bool complete = false;
        const int listener = LevelBuilder::OnLevelBuilderComplete.Add([&complete] { complete = true; });
        World& w = World::Get();
        w.LoadSceneNow(content::kGameScene);
        for (int i = 0; i < 600 && !complete; ++i) w.Frame(1.0f / 60);
        LevelBuilder::OnLevelBuilderComplete.Remove(listener);
        return complete;
    }

private:
    std::string dir_;
    uint64_t seed_;
};

}  // namespace bench
