// The text cache: one texture per text, size, wrap and alignment; colour is a tint, not a key; an
// entry unused for a while is released, and everything is released with the cache.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <set>

#include "app/render/TextCache.h"

class TextCacheTest : public ::testing::Test {
protected:
    int made = 0;
    std::set<unsigned> released;
    TextCache cache{[this](const TextKey& k) { return TextTexture{static_cast<unsigned>(++made), k.pixelSize, 10}; },
                    [this](unsigned t) { released.insert(t); }};
};

TEST_F(TextCacheTest, FindsAgainByTextSizeWrapAndAlignment) {
    const unsigned a = cache.Get({"Play", 36, 200, 1}).texture;
    EXPECT_EQ(cache.Get({"Play", 36, 200, 1}).texture, a);
    EXPECT_NE(cache.Get({"Play", 48, 200, 1}).texture, a);
    EXPECT_NE(cache.Get({"Play", 36, 300, 1}).texture, a);
    EXPECT_NE(cache.Get({"Play", 36, 200, 0}).texture, a);
    EXPECT_NE(cache.Get({"Plays", 36, 200, 1}).texture, a);
    EXPECT_EQ(made, 5);
}

TEST_F(TextCacheTest, ReleasesWhatWasNotUsedLately) {
    const unsigned kept = cache.Get({"Level 1", 36, 0, 0}).texture;
    const unsigned dropped = cache.Get({"Level 2", 36, 0, 0}).texture;
    for (int f = 0; f <= TextCache::kKeepFrames; ++f) {
        cache.Get({"Level 1", 36, 0, 0});
        cache.EndFrame();
    }
    EXPECT_EQ(released, std::set<unsigned>{dropped});
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Get({"Level 1", 36, 0, 0}).texture, kept);
    cache.Clear();
    EXPECT_TRUE(released.count(kept));
}

TEST(StripRichText, KeepsTheShownText) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"<b>x2</b> coins", "x2 coins"}, Case{"<color=#ffcc00>GOLD</color>!", "GOLD!"},
                          Case{"<size=40>big</size>", "big"}, Case{"1 < 2 > 0", "1 < 2 > 0"},
                          Case{"<unknown>tag", "<unknown>tag"}, Case{"open <b", "open <b"}}) {
        std::string out = "old";
        StripRichText(c.in, out);
        EXPECT_EQ(out, c.out) << c.in;
    }
}
#endif
