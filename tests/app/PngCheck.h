#pragma once
// Reads the PNG screenshots the game writes (8-bit RGBA, zlib stream of stored deflate blocks) and
// measures them, so a check can tell a drawn frame from a blank one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first
    uint32_t At(int x, int y) const;  // 0xRRGGBBAA
};

// The image, or nothing with the reason in `error` (not a PNG, damaged, or compressed blocks).
std::optional<PngImage> DecodePng(const std::vector<uint8_t>& bytes, std::string& error);
std::optional<PngImage> ReadPng(const std::string& path, std::string& error);

struct PngStats {
    int colours = 0;        // distinct colours (alpha ignored), counted up to 4096
    double dominant = 0;    // share of the most common colour, 0..1
};
// Over the rectangle x, y, w, h (clipped to the image); w or h <= 0 means the whole image.
PngStats MeasurePng(const PngImage& img, int x = 0, int y = 0, int w = 0, int h = 0);

// Pixels in the rectangle whose colour, scaled so its brightest channel is 1, lies within `tolerance`
// of the reference scaled the same way: the same hue and saturation at any shading.
int CountShadedLike(const PngImage& img, uint8_t r, uint8_t g, uint8_t b, double tolerance, int x = 0, int y = 0,
                    int w = 0, int h = 0);
