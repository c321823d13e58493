/*
 * Runs the built patterntool as a separate process on files in a temporary directory. A good sheet
 * is converted and the result read back with the game's own pattern parser, so writer and reader
 * are checked against each other; then a bad sheet and a bad pattern must be refused. The order
 * matters, as the directory check has to pass before the broken pattern is added to it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/AppRun.h"
#include "runner/PatternFile.h"

namespace {

// The tool is built next to the tests: build/<preset>/tools/patterntool, run from build/<preset>/tests.
const std::string kTool = "../tools/patterntool";

struct ToolRun {
    int status;
    std::string output;
};

// Returns the exit status with both output streams joined, or -1 if the tool could not be started
// or did not exit normally.
ToolRun Tool(const std::string& args) {
    std::string out;
    FILE* p = ::popen((kTool + " " + args + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int rc = ::pclose(p);
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, out};
}

TEST(PatternTool, ConvertsASheetAndRefusesOneWithAnUnpairedTeleport) {
    if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "patterntool not built next to the tests";
    TempDir dir;
    const std::string good = dir.path() + "/good.csv", bad = dir.path() + "/bad.csv", out = dir.path() + "/Good.pattern";
    std::ofstream(good) << "a,b,c,d,e\r\nW,,W,W,W\r\nT1,,S,,T2\r\nW,W,,W,W\r\n";
    // T1 has no T2 to lead to, which is the sheet's fault.
    std::ofstream(bad) << "a,b,c\nT1,,\n,,\n";
    ToolRun ok = Tool("convert " + good + " " + out);
    EXPECT_EQ(ok.status, 0) << ok.output;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    PatternParse p = PatternFile::Parse(text.str(), out, "Good");
    ASSERT_TRUE(p.ok) << (p.errors.empty() ? "" : p.errors[0]);
    EXPECT_EQ(p.asset.width, 5);
    EXPECT_EQ(p.asset.length, 3);
    // Offsets count columns from the middle one, column 2 of 5: an opening at column 2 gives 0,
    // one at column 1 gives -1.
    EXPECT_FLOAT_EQ(p.asset.startXOffset, 0);  // entry row (last line): empty at column 2
    EXPECT_FLOAT_EQ(p.asset.endXOffset, -1);   // far row: empty at column 1
    EXPECT_EQ(p.asset.Count(CellKind::Teleport), 2);

    ToolRun refused = Tool("convert " + bad + " " + dir.path() + "/Bad.pattern");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("a sheet needs exactly two"), std::string::npos) << refused.output;
    // A refused sheet must leave no output behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/Bad.pattern"));

    EXPECT_EQ(Tool("check " + dir.path()).status, 0);
    std::ofstream(dir.path() + "/Broken.pattern") << "width: 3\ngrid:\n. Q .\n";
    ToolRun broken = Tool("check " + dir.path());
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.output.find("Broken.pattern:3: unknown cell code \"Q\""), std::string::npos) << broken.output;
    EXPECT_EQ(Tool("").status, 2);
}

}  // namespace
