// Settings store, data directory, random stream and local clock.
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/AppRun.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"

namespace {

using SettingsTest = AppRun;

TEST_F(SettingsTest, ValuesPersistWithTheirTypes) {
    Settings::SetInt("sound", 1);
    Settings::SetFloat("f", 0.25f);
    Settings::SetString("Day_3", "tab\tand\nnewline");
    Settings::Init(DataDir::File("settings.txt"));  // read back from disk
    EXPECT_EQ(Settings::GetInt("sound"), 1);
    EXPECT_FLOAT_EQ(Settings::GetFloat("f"), 0.25f);
    EXPECT_EQ(Settings::GetString("Day_3"), "tab\tand\nnewline");
    EXPECT_EQ(Settings::GetInt("Day_3", -1), -1);  // stored as text: reads as the default
    Settings::DeleteKey("sound");
    EXPECT_FALSE(Settings::HasKey("sound"));
}

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndDefaultsApply) {
    const std::string path = DataDir::File("settings.txt");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Init reads it.
    std::ofstream(path) << "garbage\x01\x02";
    Settings::Init(path);
    EXPECT_FALSE(Settings::HasKey("anything"));
    EXPECT_EQ(log.Count("Settings file"), 1);
    EXPECT_TRUE(atomic_file::Exists(path + ".damaged"));
    Settings::SetInt("x", 3);  // writes a fresh file; the damaged copy stays
    EXPECT_TRUE(atomic_file::Exists(path + ".damaged"));
}

TEST_F(SettingsTest, CrLfFileReadsLikeLf) {
    const std::string path = DataDir::File("settings.txt");
    // Binary mode keeps each CR LF as written. The name's value ends in a backslash and an r, the
    // escape for a CR, followed by the real CR LF of the line; the last CR LF makes an empty line,
    // which must not count as damage.
    std::ofstream(path, std::ios::binary) << "# slidestack settings 1\r\ni\tsound\t1\r\ns\tname\tcr\\r\r\n\r\n";
    Settings::Init(path);
    EXPECT_EQ(Settings::GetInt("sound"), 1);
    EXPECT_EQ(Settings::GetString("name"), "cr\r");  // an escaped CR stays part of the value
    EXPECT_EQ(log.Count("Settings file"), 0);
    EXPECT_FALSE(atomic_file::Exists(path + ".damaged"));
}

TEST_F(SettingsTest, UnwritableDataDirectoryIsReportedOnce) {
    // A regular file stands where a parent directory is needed, so creating the directory fails
    // even for a user whom permission bits would not stop.
    const std::string file = dataDir() + "/not-a-dir";
    std::ofstream(file) << "x";
    DataDir::Init(file + "/sub");
    EXPECT_FALSE(DataDir::writable());
    EXPECT_EQ(log.Count("cannot be created or written"), 1);
    EXPECT_TRUE(log.Contains(file + "/sub"));
}

// A write killed after each of its steps leaves the old file or the new one whole, never a mix or
// nothing; the temporary file a kill leaves is removed when the data directory is opened next.
TEST_F(SettingsTest, DurableWriteKilledAfterEachStepLeavesOldOrNewFile) {
    using atomic_file::Step;
    const std::string path = DataDir::File("count.dat");
    // Different letters and lengths make a mix visible: new bytes written over part of the old
    // file would match neither string.
    const std::string before(5000, 'o'), after(7000, 'n');
    // The rename is the point where the new contents take over. A kill before it must leave the
    // 5000 old bytes, a kill at it or later the 7000 new ones.
    const struct {
        Step step;
        bool renamed;
    } kills[] = {{Step::Opened, false},  {Step::Written, false}, {Step::Flushed, false},
                 {Step::Closed, false},  {Step::Renamed, true},  {Step::DirectoryFlushed, true}};
    for (const auto& k : kills) {
        SCOPED_TRACE(static_cast<int>(k.step));
        // Written again on each turn, because a kill after the rename leaves the new contents in
        // place.
        ASSERT_TRUE(atomic_file::Write(path, before));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The hook is set in the child alone, so the parent's own writes run through. _exit
            // ends the process without destructors, exit handlers or flushing of buffers copied
            // from the parent, which is as close to a kill as a normal exit status allows.
            atomic_file::SetStepHook([&k](Step s) {
                if (s == k.step) ::_exit(0);
            });
            atomic_file::Write(path, after);
            ::_exit(1);  // the kill never came
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Status 0 shows that the hook met its step; a step that never came would give 1 and make
        // the checks below meaningless.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        auto bytes = atomic_file::Read(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), k.renamed ? after : before);
        DataDir::Init(dataDir());
        EXPECT_FALSE(atomic_file::Exists(atomic_file::TempPath(path)));
    }
}

TEST(RandomTest, RangesAndSeeding) {
    Random::SetSource(nullptr);
    Random::InitState(7);
    const int first = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers exclude the upper bound, so 10 to 14 can come; the float range allows both
        // ends.
        const int v = Random::Range(10, 15);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 15);
        sawMin |= v == 10;
        const float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(ClockTest, TicksDatesAndText) {
    EXPECT_EQ(Clock::ToTicks(1, 1, 1), 0);
    // Ticks are 100 ns long and count from 1 January of year 1: 719162 days of 864,000,000,000
    // ticks each lead to 1970.
    EXPECT_EQ(Clock::ToTicks(1970, 1, 1), 621355968000000000LL);
    const int64_t t = Clock::ToTicks(2024, 2, 29, 13, 5, 9);
    const DateParts p = Clock::FromTicks(t);
    EXPECT_EQ(p.year, 2024);
    EXPECT_EQ(p.month, 2);
    EXPECT_EQ(p.day, 29);
    // 31 days of January and 29 of February make 60; days of the year count from 1, days of the
    // week from 0 for Sunday.
    EXPECT_EQ(p.dayOfYear, 60);
    EXPECT_EQ(p.dayOfWeek, 4);  // a Thursday
    EXPECT_EQ(Clock::DateText(t), "02/29/2024 13:05:09");
    EXPECT_EQ(Clock::ParseDateText("02/29/2024 13:05:09"), t);
    // 2023 is no leap year, so a well-formed text with an impossible day is refused too.
    EXPECT_FALSE(Clock::ParseDateText("02/29/2023 13:05:09"));
    EXPECT_FALSE(Clock::ParseDateText("garbage"));
    Clock::SetFixed(t);
    Clock::Advance(1.5);
    // 1.5 s at 10,000,000 ticks a second.
    EXPECT_EQ(Clock::NowTicks(), t + 15'000'000);
    // The fixed time is shared by the whole process and would otherwise carry over into later
    // tests.
    Clock::UseSystem();
}

}  // namespace
