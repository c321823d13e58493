// The screenshot checker reads what the game's PNG writer wrote and tells blank from drawn.
#include <gtest/gtest.h>

#include <vector>

#include "PngCheck.h"
#include "platform/image/PngWriter.h"

// Encodes pixels in memory with the game's writer and passes the bytes to DecodePng, so the two
// have to agree on the format without a file on disk. The measurements are then taken on the
// decoded picture, and damaged input must be refused with a reason.
TEST(PngCheck, ReadsBackTheWriterAndMeasures) {
    const int w = 300, h = 260;  // more than one stored block
    std::vector<uint8_t> px(static_cast<size_t>(w * h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[static_cast<size_t>(y * w + x) * 4];
            p[0] = 40;
            p[1] = x < 100 ? 200 : 50;  // a band on the left
            p[2] = static_cast<uint8_t>(y < 10 ? x : 90);
            p[3] = 255;
        }
    std::string error;
    const auto img = DecodePng(png::Encode(px.data(), w, h), error);
    ASSERT_TRUE(img) << error;
    EXPECT_EQ(img->width, w);
    EXPECT_EQ(img->rgba, px);
    // The bytes are 40, 50, 90 and 255, from right of the band and below the top rows.
    EXPECT_EQ(img->At(150, 100), 0x28325aFFu);

    const PngStats whole = MeasurePng(*img);
    // The ten top rows vary in blue and give most of the 301 colours; the largest flat area covers
    // 200 * 250 of 78000 pixels, about 0.64.
    EXPECT_GT(whole.colours, 16);
    EXPECT_LT(whole.dominant, 0.9);
    const PngStats blank = MeasurePng(*img, 120, 20, 100, 100);  // inside one flat area
    EXPECT_EQ(blank.colours, 1);
    EXPECT_DOUBLE_EQ(blank.dominant, 1.0);
}

TEST(PngCheck, RefusesWhatItCannotRead) {
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    std::vector<uint8_t> good = png::Encode(px.data(), 4, 4);
    struct Case {
        std::vector<uint8_t> bytes;
        const char* says;
    };
    // The signature and IHDR take 33 bytes; the 7 left cannot hold another chunk, so no pixel data
    // is found.
    std::vector<uint8_t> cut(good.begin(), good.begin() + 40);
    std::vector<uint8_t> notPng = good;
    notPng[1] = 'X';
    for (const Case& c : {Case{notPng, "not a PNG"}, Case{cut, ""}, Case{{}, "not a PNG"}}) {
        std::string error;
        EXPECT_FALSE(DecodePng(c.bytes, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}
