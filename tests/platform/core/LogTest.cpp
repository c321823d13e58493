// The log's routing: a debug line no sink takes is skipped, one a capture takes arrives whole.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/core/Log.h"

namespace {

// Counts each time a line with it is put together.
struct Spy {
    int* made;
    operator std::string_view() const {
        ++*made;
        return "spy";
    }
};

TEST(LogTest, DebugLinesReachTheSinksThatTakeThemAndAreNotMadeForNone) {
    struct Case {
        const char* what;
        bool capture, enabled;
        bool arrives, made;
    };
    const Case cases[] = {
        {"no capture, console at warnings", false, true, false, false},
        {"a capture", true, true, true, true},
        {"a capture, the game's logging off", true, false, false, false},
    };
    Log::SetConsoleLevel(LogLevel::Warning);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::SetEnabled(c.enabled);
        int made = 0;
        std::optional<LogCapture> capture;
        if (c.capture) capture.emplace();
        Log::Info("level ", 3, " built ", Spy{&made});
        EXPECT_EQ(made > 0, c.made);
        if (capture) {
            EXPECT_EQ(capture->Contains("level 3 built spy"), c.arrives);
            // Warnings and errors are never skipped while a capture listens.
            Log::Warning("kept ", 1);
            EXPECT_TRUE(capture->Contains("kept 1"));
        }
    }
    Log::SetEnabled(true);
    Log::SetConsoleLevel(LogLevel::Warning);
}

}  // namespace
