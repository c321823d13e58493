/*
 * Gives each test a clean, repeatable run: SetUp resets the shared world, settings, clock and
 * random stream, the Run methods advance fixed frames, and TearDown puts the system clock back and
 * deletes the data directory.
 */
#include "harness/AppRun.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"

const int64_t AppRun::kStartTicks = Clock::ToTicks(2026, 12, 26, 10, 0, 0);

namespace {
std::string MakeTemp() {
    const char* base = std::getenv("SLIDESTACK_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(root);
    std::string tmpl = (root / "slidestack-XXXXXX").string();
    // mkdtemp replaces the X's in place with a unique name, so the string must be writable.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}
}  // namespace

TempDir::TempDir() : path_(MakeTemp()) {}
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// The data directory is set before the settings, whose path is built from it.
void AppRun::SetUp() {
    Log::SetConsoleLevel(LogLevel::Error);
    World::Get().Reset();
    dataDir_ = MakeTemp();
    DataDir::Init(dataDir_);
    Settings::Init(DataDir::File("settings.txt"));
    Clock::SetFixed(kStartTicks);
    Clock::SetDayShift(0);
    Random::SetSource(nullptr);
    Random::InitState(12345);
}

void AppRun::TearDown() {
    World::Get().Reset();
    Clock::UseSystem();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void AppRun::RunFrames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame(kFrame);
}

void AppRun::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 2.1 s gives 126.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    RunFrames(frames);
}

bool AppRun::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        World::Get().Frame(kFrame);
    }
    // The last frame may have met the condition, so it is checked once more.
    return pred();
}
