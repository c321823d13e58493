#pragma once
// A fresh app run for one test: statics and the world reset, a temporary data directory, a fixed
// local clock, a seeded random stream, and fixed 1/60 s frames.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

class AppRun : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // 2026-12-26 10:00:00 local.
    static const int64_t kStartTicks;

    void SetUp() override;
    void TearDown() override;

    void RunFrames(int n);
    void RunSeconds(double seconds);
    // Runs frames until pred holds; false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 6000);

    const std::string& dataDir() const { return dataDir_; }
    World& world() { return World::Get(); }
    LogCapture log;

private:
    std::string dataDir_;
};

// A temporary directory removed with its contents when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
