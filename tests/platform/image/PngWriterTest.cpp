#include <gtest/gtest.h>

#include "platform/image/PngWriter.h"

namespace {

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

TEST(PngWriterTest, WritesAValidChunkLayoutWithStoredPixels) {
    const int w = 3, h = 2;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7);
    const std::vector<uint8_t> png = png::Encode(px.data(), w, h);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(Be32(png, 8), 13u);  // IHDR length
    EXPECT_EQ(Be32(png, 16), 3u);
    EXPECT_EQ(Be32(png, 20), 2u);
    // IEND with its well-known CRC closes the file.
    EXPECT_EQ(Be32(png, png.size() - 4), 0xAE426082u);
    // IDAT: zlib header, one stored block holding the filtered rows (1 + 12 bytes per row).
    const size_t idat = 8 + 25;
    const uint32_t len = Be32(png, idat);
    EXPECT_EQ(len, 2u + 5u + 26u + 4u);
    EXPECT_EQ(png[idat + 8], 0x78);
    EXPECT_EQ(png[idat + 10], 1);  // final stored block
    EXPECT_EQ(png[idat + 15], 0);  // first row's filter byte
    EXPECT_EQ(png[idat + 16 + 4], px[4]);
}

}  // namespace
