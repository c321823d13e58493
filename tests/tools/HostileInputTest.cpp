// Hostile command lines and input files for the game and its tools: each is refused with the exit
// status and a message that names what was wrong, and none runs on as if it were fine.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "harness/AppRun.h"

namespace {

// The programs are built beside the tests: build/<preset>/{src/app,tools}, run from build/<preset>/tests.
const std::string kGame = "../src/app/slidestack";
const std::string kLevelCheck = "../tools/levelcheck";
const std::string kPatternTool = "../tools/patterntool";

struct ProgramRun {
    int status;
    std::string output;
};

// The command goes through the shell, so the leading assignments reach the program as environment
// variables, and 2>&1 folds its error stream into the one string the cases search. A pipe that
// cannot be opened gives status -1, which no case expects, so it fails the test.
ProgramRun Start(const std::string& command) {
    std::string out;
    FILE* p = ::popen(("SLIDESTACK_LOG=quiet SDL_VIDEODRIVER=dummy " + command + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // The loop above reads to the end of the output first, so the program is not cut off while
    // still writing, and pclose then collects its status.
    const int rc = ::pclose(p);
    // Only a normal exit gives a status from the program. One killed by a signal gives -1, or 128
    // plus the signal number when the shell reports it, and neither can pass for the 0, 1 or 2 the
    // tests expect.
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, out};
}

TEST(HostileInput, OptionsAndFilesAreRefusedWithTheirStatusAndAMessageNamingThem) {
    // One missing program skips the whole test, because the table below mixes cases for all three.
    for (const std::string& tool : {kGame, kLevelCheck, kPatternTool})
        if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " not built next to the tests";
    TempDir dir;
    const std::string d = dir.path();
    // The leading space lets this be appended straight after an option's value. The bare --frames
    // case leaves it off, so that no word follows the option that could be taken as its value.
    const std::string data = " --data-dir " + d + "/data";
    // A path that exists but is a directory, given below both as a script and as a pattern.
    std::filesystem::create_directories(d + "/script-dir");
    // A one-column corridor far longer than any level piece.
    {
        // The inner braces close the stream, so the whole file is on disk before a program reads
        // it.
        std::ofstream corridor(d + "/Corridor.pattern");
        corridor << "width: 3\ngrid:\n";
        for (int i = 0; i < 20000; ++i) corridor << "W . W\n";
    }
    // The temporary stream is closed at the end of this statement. Q is the one cell the pattern
    // reader does not know.
    std::ofstream(d + "/Broken.pattern") << "width: 3\ngrid:\n. Q .\n";
    {
        // The row really has the 65 cells its header announces, so the width limit is the only
        // thing wrong with the file.
        std::ofstream wide(d + "/Wide.pattern");
        wide << "width: 65\ngrid:\n";
        for (int i = 0; i < 65; ++i) wide << ". ";
        wide << "\n";
    }

    // Status 2 goes with a command line that is refused, status 1 with a proper command whose file
    // cannot be used. The message is only a part of the output, and some are cut short before the
    // upper limit. Several values sit just outside their range: 1001 for a limit of 1000, and
    // 18446744073709551616, one more than 64 bits can hold.
    const struct {
        std::string command;
        int status;
        std::string message;
    } cases[] = {
        {kGame + " --headless --frames 99999999999999999999" + data, 2,
         "--frames needs a whole number from 0 to 2000000000, not '99999999999999999999'"},
        {kGame + " --headless --frames -1" + data, 2, "--frames needs a whole number from 0 to"},
        {kGame + " --headless --frames 10x" + data, 2, "--frames needs a whole number"},
        {kGame + " --headless --frames" , 2, "--frames needs a value"},
        {kGame + " --headless --demo-scene 99999999999" + data, 2, "--demo-scene needs a whole number from 0 to 100000"},
        {kGame + " --headless --autoplay 99999999999" + data, 2, "--autoplay needs a whole number from 1 to 100000"},
        {kGame + " --headless --autoplay 0" + data, 2, "--autoplay needs a whole number from 1 to 100000"},
        {kGame + " --headless --seed 18446744073709551616" + data, 2,
         "--seed needs a whole number from 0 to 18446744073709551615"},
        {kGame + " --headless --fps 1001" + data, 2, "--fps needs a whole number from 0 to 1000"},
        {kGame + " --headless --data-dir ''", 2, "--data-dir needs a directory, not an empty name"},
        {kGame + " --headless --script ''" + data, 2, "--script needs a file"},
        {kGame + " --headless --script " + d + "/script-dir" + data, 1, "is a directory, not a script"},
        {kGame + " --headless --script " + d + "/missing.script" + data, 1, "cannot read"},
        {kLevelCheck + " --pattern /nonexistent.pattern", 1, "/nonexistent.pattern: cannot read the pattern file"},
        {kLevelCheck + " --pattern " + d + "/script-dir", 1, "script-dir: cannot read the pattern file"},
        {kLevelCheck + " --pattern " + d + "/Broken.pattern", 1, "Broken.pattern: the pattern is refused"},
        {kLevelCheck + " --pattern " + d + "/Corridor.pattern", 1, "rows, over the limit of 500"},
        {kLevelCheck + " --states 0", 2, "--states needs a whole number from 1 to"},
        {kLevelCheck + " --seconds 99999999999999999999", 2, "--seconds needs a whole number from 1 to 86400"},
        {kLevelCheck + " --levels 0-5", 2, "usage: levelcheck"},
        {kLevelCheck + " --levels 5-3", 2, "usage: levelcheck"},
        {kPatternTool + " check " + d + "/Corridor.pattern", 1, "the grid has 20000 rows, over the limit of 500"},
        {kPatternTool + " check " + d + "/Wide.pattern", 1, "width 65 is over the limit of 63 columns"},
    };
    // The checks are EXPECTs, so one failing case does not hide those after it, and the trace
    // names the command that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const ProgramRun r = Start(c.command);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// services.cfg is read even from a data directory the game cannot write to, and one that is too
// large is named in a warning instead of being skipped without a word.
TEST(HostileInput, AnOversizedServicesFileIsNamedInAWarning) {
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << kGame << " not built next to the tests";
    TempDir dir;
    // 70 * 1024 characters are 71680 bytes, over the 65536 of 64 KB.
    std::ofstream(dir.path() + "/services.cfg") << std::string(70 * 1024, '#') << "\n";
    // This second assignment comes after the quiet one that Start puts in front, and the shell
    // keeps the last, so the warning is not silenced.
    const ProgramRun r = Start("SLIDESTACK_LOG= " + kGame + " --headless --frames 2 --data-dir " + dir.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(dir.path() + "/services.cfg is larger than 64 KB"), std::string::npos) << r.output;
}

}  // namespace
