#pragma once
// Encodes 8-bit RGBA pixels as a PNG file (zlib stream of stored deflate blocks: larger than a
// compressed PNG, but simple and valid for any reader).
#include <cstdint>
#include <string>
#include <vector>

namespace png {

// `rgba` holds width * height * 4 bytes, top row first.
std::vector<uint8_t> Encode(const uint8_t* rgba, int width, int height);
bool Write(const std::string& path, const uint8_t* rgba, int width, int height);

}  // namespace png
