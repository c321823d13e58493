// The known-violations list: the entries the checks read, and the source tree's list itself.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "harness/KnownViolations.h"

TEST(KnownViolations, EntriesCommentsAndBadLines) {
    std::vector<std::string> bad;
    const auto list = ParseKnownViolations("# header\n"
                                           "\n"
                                           "button-covered | home | * | CanvasMenu/OfferShopButton | #17  # under DECORS\n"
                                           "text-overlap | victory | chinese | CanvasVictory/* | #18\r\n"
                                           "button-covered | home | CanvasMenu/X | #17\n"
                                           "autoplay-coins | autoplay | * | player save | 15\n",
                                           &bad);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].object, "CanvasMenu/OfferShopButton");
    // The issue itself starts with '#', yet the remark after it is cut off, along with the blanks
    // between.
    EXPECT_EQ(list[0].issue, "#17");
    // The header and the empty line are counted, so the number is the one an editor shows.
    EXPECT_EQ(list[0].line, 3);
    EXPECT_EQ(list[1].edition, "chinese");
    EXPECT_EQ(list[1].issue, "#18");
    ASSERT_EQ(bad.size(), 2u);  // four fields; an issue without '#'
    // rfind with position 0 tests for a prefix only, leaving the rest of the message free.
    EXPECT_EQ(bad[0].rfind("line 5:", 0), 0u);
    EXPECT_EQ(bad[1].rfind("line 6:", 0), 0u);
}

TEST(KnownViolations, ObjectsMatchWithStars) {
    // A pattern must cover the whole text, and a star takes any run of characters, slashes and the
    // empty run included. In "a*b*c" against "axxbyy" the a and b are found, but no c is left to
    // end on, so it fails.
    const struct {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"CanvasMenu/OfferShopButton", "CanvasMenu/OfferShopButton", true},
        {"CanvasMenu/OfferShopButton", "CanvasMenu/OfferShopButton2", false},
        {"CanvasVictory/*", "CanvasVictory/PanelGeneral/TapToContinue", true},
        {"*/NoThanks*", "CanvasGame/AddExtraPuckEndOffer/NoThanks", true},
        {"*/NoThanks*", "CanvasGame/NoThank", false},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
        {"*", "", true},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobMatch(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
}

// Every line of the list the checks read is an entry or a comment: a malformed entry would excuse nothing.
TEST(KnownViolations, TheSourceTreeListReadsWhole) {
    // The macro is a string literal joined to the path, so the list is found from any working
    // directory.
    std::ifstream in(SLIDESTACK_SOURCE_DIR "/tests/known_violations.txt");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> bad;
    // The entries themselves are dropped: an empty list passes, and only lines that cannot be read
    // count.
    ParseKnownViolations(text.str(), &bad);
    for (const std::string& b : bad) ADD_FAILURE() << "known_violations.txt " << b;
}
