/*
 * Checks how level sheets in comma-separated text are read into a pattern, and how scene objects
 * are built from one. Read takes the text and returns the pattern with its errors and warnings: an
 * error refuses the sheet, a warning leaves it usable. Lines run from the far side to the entry
 * side, while the pattern's rows count from the entry, so the last line is row 0. Create makes the
 * object in a world, which is why its test has the app fixture.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "content/TileTemplates.h"
#include "harness/AppRun.h"
#include "runner/CSVReader.h"
#include "runner/LdPattern.h"
#include "runner/Teleport.h"

namespace {

// The sheet of the format's example: a header of 9 fields and 12 rows.
std::string Sheet12(const std::string& eol = "\n") {
    std::string s = "a,b,c,d,e,f,g,h,i" + eol;
    s += "W,W,W,W,,W,W,W,W" + eol;  // far row: exit at column 4
    // Nine equal rows between the far row and the two on the entry side: 1 + 9 + 2 = 12.
    for (int i = 0; i < 9; ++i) s += "AN,,CNE,S,A,AE,AS,AW,W" + eol;
    s += "CSE,T1,W,W,W,W,W,T2,CNW" + eol;
    s += "W,,W,W,W,W,W,,W" + eol;  // entry row: empty at columns 1 and 7
    return s;
}

TEST(CSVReader, ReadsTheExampleSheet) {
    CsvRead r = CSVReader::Read(Sheet12(), "s.csv", "S");
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
    const PatternAsset& a = r.asset;
    EXPECT_EQ(a.width, 9);
    EXPECT_EQ(a.length, 12);
    // Columns are centred on 0, so column c of 9 lies at c - 4: the entry in column 7 gives 3, the
    // exit in column 4 gives 0.
    EXPECT_FLOAT_EQ(a.CellX(0), -4);
    EXPECT_FLOAT_EQ(a.CellX(8), 4);
    // The last line is row 0, the entry side: its rightmost empty field is the entry column.
    EXPECT_FLOAT_EQ(a.startXOffset, 3);
    EXPECT_FLOAT_EQ(a.endXOffset, 0);
    EXPECT_EQ(a.rows[1][0].kind, CellKind::CornerSE);
    EXPECT_EQ(a.rows[1][8].kind, CellKind::CornerNW);
    EXPECT_EQ(a.rows[2][0].kind, CellKind::ArrowNorth);
    EXPECT_EQ(a.rows[2][1].kind, CellKind::Floor);
    EXPECT_EQ(a.rows[2][4].kind, CellKind::Appear);
    EXPECT_EQ(a.rows[11][0].kind, CellKind::Wall);
    EXPECT_TRUE(r.warnings.empty());
}

TEST(CSVReader, CrlfReadsLikeLf) {
    CsvRead lf = CSVReader::Read(Sheet12(), "s.csv", "S");
    CsvRead crlf = CSVReader::Read(Sheet12("\r\n"), "s.csv", "S");
    ASSERT_TRUE(crlf.ok);
    ASSERT_EQ(crlf.asset.rows.size(), lf.asset.rows.size());
    // A carriage return left on a line's last field would turn its W into an unknown code, so the
    // last column is the one that matters most.
    for (size_t r = 0; r < lf.asset.rows.size(); ++r)
        for (size_t c = 0; c < 9; ++c) EXPECT_EQ(crlf.asset.rows[r][c].kind, lf.asset.rows[r][c].kind);
    EXPECT_EQ(crlf.asset.startXOffset, lf.asset.startXOffset);
}

TEST(CSVReader, RefusesBrokenSheetsWithAClearMessage) {
    struct Case {
        std::string sheet;
        const char* message;
    } cases[] = {
        {"a,b,c\nT1,,\n,,\n", "1 teleport(s) (lines 2); a sheet needs exactly two"},
        {"a,b,c\nT1,T2,T1\n,,\n", "3 teleport(s) (lines 2, 2, 2)"},
        {"a,b,c\n,,\nW,W\n", "c.csv:3: the line has 2 fields, the header 3"},
        {"a,b,c,d\n,,,\n", "c.csv:1: the header has 4 fields"},
        {"a,b,c\n", "the sheet has no rows"},
        {"", "the sheet is empty"},
    };
    for (const Case& c : cases) {
        CsvRead r = CSVReader::Read(c.sheet, "c.csv", "C");
        EXPECT_FALSE(r.ok) << c.sheet;
        // The errors are joined, so the expected message may stand in any of them.
        std::string all;
        for (const auto& e : r.errors) all += e + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << c.sheet << "\ngot: " << all;
    }
}

TEST(CSVReader, UnknownCodesPlaceNothingAndAreReported) {
    CsvRead r = CSVReader::Read("a,b,c\nW,Q,W\n,,\n", "u.csv", "U");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.asset.rows[1][1].kind, CellKind::Floor);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("u.csv:2: unknown code \"Q\" in column 2"), std::string::npos);
}

TEST(CSVReader, HazardCodesReadAsTheirCells) {
    CsvRead r = CSVReader::Read("a,b,c\nRN,RE,RS\nRW,M,MK\nO,MV,PC\nOR,HR,RB\nDR,PB,SC\nD,RA,\n", "h.csv", "H");
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.warnings.empty());
    std::vector<CellKind> kinds;
    for (const auto& row : r.asset.rows)
        for (const Cell& c : row) kinds.push_back(c.kind);
    const std::vector<CellKind> all{CellKind::CannonNorth, CellKind::CannonEast, CellKind::CannonSouth,
                                    CellKind::CannonWest,  CellKind::MovingEnemy, CellKind::MovingKey,
                                    CellKind::Obstacle,    CellKind::MovingWall,  CellKind::Checkpoint,
                                    CellKind::ScatteredObstacle, CellKind::HoleToRemove, CellKind::Railing,
                                    CellKind::RailingBreaker, CellKind::BonusPuck, CellKind::CountdownStart,
                                    CellKind::Door,        CellKind::DoorTrigger};
    // 17 codes and one empty field fill the 18 cells, and each kind has to turn up once; their
    // order isn't compared.
    for (CellKind k : all) EXPECT_EQ(std::count(kinds.begin(), kinds.end(), k), 1);
}

class CSVReaderCreate : public AppRun {};

TEST_F(CSVReaderCreate, MakesAPatternWithItsTwoTeleportsLinked) {
    content::RegisterTileTemplates();
    auto* reader = world().CreateObject("CSV")->AddComponent<CSVReader>();
    reader->CSVFile = Sheet12();
    SceneObject* p = reader->Create();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "NewPrefab");
    auto* ld = p->GetComponent<LdPattern>();
    ASSERT_NE(ld, nullptr);
    EXPECT_FLOAT_EQ(ld->patternLength, 12);
    EXPECT_FLOAT_EQ(ld->patternWidth, 9);
    auto pads = p->GetComponentsInChildren<Teleport>();
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_EQ(pads[0]->linkedTeleport.get(), pads[1]);
    EXPECT_EQ(pads[1]->linkedTeleport.get(), pads[0]);

    // One teleport has no partner to link to: Create returns null and logs the reader's error.
    reader->CSVFile = "a,b,c\nT1,,\n,,\n";
    EXPECT_EQ(reader->Create(), nullptr);
    EXPECT_TRUE(log.Contains("a sheet needs exactly two"));
}

}  // namespace
