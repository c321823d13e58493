/*
 * Checks the text form of a pattern from three sides: a good sample is read field by field, the
 * same sample is written out and read back, and a table of damaged texts must be refused with the
 * right message. The tests need no running app, since they call only the parser and the writer.
 * They share nothing but the constant sample text, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "runner/PatternFile.h"

namespace {

// Valid in ways the damaged cases below are not: the width is odd, the offsets -1 and 2 are both
// columns of the range -2 to 2, and T1 stands on exactly two cells. Changing the grid means
// changing the counts and cell positions checked in the first test.
const char* kGood =
    "# a comment\n"
    "name: Sample\n"
    "width: 5\n"
    "start: -1\n"
    "end: 2\n"
    "flags: cantMirror dontPlacePucks\n"
    "timer: 8.75\n"
    "grid:\n"
    "W  .  .  .  W\n"
    ".  T1 H  T1 .\n"
    "AN .  @  .  CNE\n";

TEST(PatternFile, ReadsFieldsAndRowsEntryRowFirst) {
    PatternParse p = PatternFile::Parse(kGood, "Sample.pattern", "fallback");
    ASSERT_TRUE(p.ok) << (p.errors.empty() ? "" : p.errors[0]);
    const PatternAsset& a = p.asset;
    EXPECT_EQ(a.name, "Sample");
    EXPECT_EQ(a.width, 5);
    EXPECT_EQ(a.length, 3);
    EXPECT_FLOAT_EQ(a.startXOffset, -1);
    EXPECT_FLOAT_EQ(a.endXOffset, 2);
    EXPECT_TRUE(a.cantMirror && a.dontPlacePucks && !a.dontAddBorders);
    EXPECT_TRUE(a.hasTimer);
    EXPECT_FLOAT_EQ(a.timer, 8.75f);
    EXPECT_EQ(a.rows[0][0].kind, CellKind::ArrowNorth);  // the last grid line is the entry row
    EXPECT_EQ(a.rows[0][2].kind, CellKind::Start);
    EXPECT_EQ(a.rows[2][0].kind, CellKind::Wall);
    EXPECT_EQ(a.Count(CellKind::Teleport), 2);
    // Columns are centred on zero, so with width 5 column 0 lies at -(5 - 1) / 2 = -2.
    EXPECT_FLOAT_EQ(a.CellX(0), -2);
}

// Compares written text instead of assets: if the second writing equals the first, nothing that
// the writer puts out was lost or changed by reading it.
TEST(PatternFile, WriteThenParseGivesTheSamePatternAndCrlfReadsLikeLf) {
    PatternParse p = PatternFile::Parse(kGood, "a", "a");
    ASSERT_TRUE(p.ok);
    std::string written = PatternFile::Write(p.asset);
    std::string crlf;
    for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The second text has carriage returns and also starts with a UTF-8 byte order mark, which
    // must not become part of the first key.
    for (const std::string& text : {written, "\xEF\xBB\xBF" + crlf}) {
        PatternParse q = PatternFile::Parse(text, "b", "b");
        ASSERT_TRUE(q.ok) << (q.errors.empty() ? "" : q.errors[0]);
        EXPECT_EQ(PatternFile::Write(q.asset), written);
    }
}

TEST(PatternFile, DamagedFilesAreRefusedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"width: 3\ngrid:\n. Q .\n", "p.pattern:3: unknown cell code \"Q\""},
        {"width: 3\ngrid:\n. .\n", "p.pattern:3: row has 2 cells, width is 3"},
        {"width: 3\ngrid:\nT1 . .\n", "teleport T1 has 1 pad(s)"},
        {"width: 3\ngrid:\nT2 T2 T2\n", "teleport T2 has 3 pad(s)"},
        {"width: 4\ngrid:\n. . . .\n", "width 4 must be odd"},
        {"width: 3\nstart: 2\ngrid:\n. . .\n", "start offset 2 is not a column"},
        {"width: 3\nend: 0.5\ngrid:\n. . .\n", "end offset 0.5 is not a column"},
        {"width: x\ngrid:\n. . .\n", "p.pattern:1: width \"x\" is not a whole number"},
        {"width: 3\ncolour: red\ngrid:\n. . .\n", "p.pattern:2: unknown key \"colour\""},
        {"width: 3\nflags: shiny\ngrid:\n. . .\n", "p.pattern:2: unknown flag \"shiny\""},
        {"grid:\n. . .\n", "no width given"},
        {"width: 3\n", "no grid given"},
        {"width: 3\ngrid:\n", "the grid has no rows"},
        {"", "no width given"},
        // Raised floor closed by walls and ramps only; a ramp between walls, floor at its foot.
        {"width: 3\ngrid:\nW W W\nW U .\nW UN W\n. . .\n", "has a neighbour that is not U, W or a ramp up to it"},
        {"width: 3\ngrid:\nW W W\nW . W\nW UN W\n. . .\n", "has no raised floor U at its top"},
        {"width: 3\ngrid:\nW W W\nW U W\nW UN W\nW W W\n", "has no floor . or stop S at its foot"},
        {"width: 3\ngrid:\nW W W\nW U W\n. UN W\n. . .\n", "needs a wall W on each side"},
        {"width: 3\ngrid:\nW U W\nW US W\n. . .\n", "is on the entry or far row"},
        {"width: 1\nflags: dontAddBorders\ngrid:\nW\nU\nUN\n.\n", "has a neighbour that is not U, W or a ramp up to it"},
    };
    for (const Case& c : cases) {
        PatternParse p = PatternFile::Parse(c.text, "p.pattern", "p");
        EXPECT_FALSE(p.ok) << c.text;
        // Errors are joined and searched for the expected part, so a text may raise further errors
        // without failing its case.
        std::string all;
        for (const auto& e : p.errors) all += e + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << c.text << "\ngot: " << all;
    }
}

}  // namespace
