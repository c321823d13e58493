/*
 * Turns an RGBA pixel buffer into the bytes of a PNG and saves them through the atomic file
 * writer. Encode first lays out the rows with a filter byte each, then wraps them in a zlib stream
 * of uncompressed blocks. Chunk frames each part of the file with its length and checksum, using
 * Put32 for the high-byte-first integers.
 */
#include "platform/image/PngWriter.h"

#include <array>

#include "platform/system/AtomicFile.h"

namespace png {
namespace {

// Table-driven CRC-32, low bit first. The result lacks the final inversion, which Chunk applies.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    Put32(out, static_cast<uint32_t>(body.size()));
    // Taken after the length field, because the checksum covers the type and the body but not the
    // length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

}  // namespace

std::vector<uint8_t> Encode(const uint8_t* rgba, int width, int height) {
    std::vector<uint8_t> raw;  // each row: filter byte 0, then the pixels
    const size_t stride = static_cast<size_t>(width) * 4;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba + stride * static_cast<size_t>(y), rgba + stride * static_cast<size_t>(y + 1));
    }
    std::vector<uint8_t> z{0x78, 0x01};
    // A stored block has a 16-bit length, so 100000 raw bytes become blocks of 65535 and 34465,
    // the second flagged as last. The raw.empty() test gives an empty image one final block of
    // length 0.
    for (size_t pos = 0; pos < raw.size() || raw.empty();) {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The complement of the length must follow it, also low byte first.
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
        if (last) break;
    }
    // Adler-32 of the uncompressed bytes, which ends the zlib stream high byte first.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(width));
    Put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool Write(const std::string& path, const uint8_t* rgba, int width, int height) {
    const std::vector<uint8_t> bytes = Encode(rgba, width, height);
    return atomic_file::Write(path, bytes.data(), bytes.size());
}

}  // namespace png
